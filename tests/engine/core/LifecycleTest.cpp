// Object lifecycle: Awake before Start across a build, Instantiate wiring before it returns,
// OnEnable/OnDisable on activation changes, destruction at the frame's end, scene loads.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/World.hpp"
#include "tests/engine/core/EngineFixture.hpp"

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Probe;

namespace {

class LifecycleTest : public EngineFixture {
 protected:
  Probe* Traced(GameObject* o, const std::string& name) {
    Probe* p = o->AddComponent<Probe>();
    p->onAwake = [this, name] { trace.push_back(name + ".Awake"); };
    p->onEnable = [this, name] { trace.push_back(name + ".OnEnable"); };
    p->onStart = [this, name] { trace.push_back(name + ".Start"); };
    p->onDisable = [this, name] { trace.push_back(name + ".OnDisable"); };
    p->onDestroy = [this, name] { trace.push_back(name + ".OnDestroy"); };
    return p;
  }
  std::vector<std::string> trace;
};

TEST_F(LifecycleTest, EveryAwakeOfASceneRunsBeforeAnyStart) {
  engine->scenes().Register(1, "game", [this] {
    GameObject* a = GameObject::Create("a");
    Traced(a, "a");
    GameObject* b = GameObject::Create("b", &a->transform());
    Traced(b, "b");
    EXPECT_TRUE(trace.empty());  // nothing wakes while the scene is being built
  });
  engine->scenes().LoadNow(engine->world(), 1);
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable", "a.Start",
                                             "b.Start"}));
}

TEST_F(LifecycleTest, InstantiateWakesTheTreeBeforeReturning) {
  Template recipe("arrow", [this](GameObject& root, const Template& self) {
    Traced(&root, "root");
    GameObject* tip = GameObject::Create("tip", &root.transform());
    Traced(tip, "tip");
    EXPECT_EQ(self.values().Float("speed", 0), 12.5f);
  }, nlohmann::json{{"speed", 12.5}});
  GameObject* made = Instantiate(recipe, {3, 4, 0});
  EXPECT_EQ(trace, (std::vector<std::string>{"root.Awake", "tip.Awake", "root.OnEnable", "tip.OnEnable"}));
  EXPECT_EQ(made->transform().position(), (Vector3{3, 4, 0}));
  EXPECT_EQ(made->transform().GetChild(0)->position(), (Vector3{3, 4, 0}));
}

TEST_F(LifecycleTest, ActivationChangesRaiseEnableAndDisableOnceEach) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->transform());
  Traced(child, "child");
  trace.clear();
  parent->SetActive(false);
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  child->SetActive(false);
  parent->SetActive(true);  // the child stays dark: its own flag is off
  child->SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"child.OnDisable", "child.OnEnable"}));
}

TEST_F(LifecycleTest, AwakeWaitsForTheFirstActivation) {
  GameObject* o = GameObject::Create("sleeper");
  o->SetActive(false);
  Traced(o, "s");
  Step();
  EXPECT_TRUE(trace.empty());
  o->SetActive(true);
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start"}));
}

TEST_F(LifecycleTest, DestroyHappensAtTheEndOfTheFrame) {
  GameObject* o = GameObject::Create("doomed");
  GameObject* child = GameObject::Create("child", &o->transform());
  Traced(child, "child");
  Probe* killer = GameObject::Create("killer")->AddComponent<Probe>();
  int updatesAfterDestroy = 0;
  killer->onUpdate = [&] {
    if (Time::frameCount == 2) {
      GameObject::Destroy(o);
      EXPECT_NE(GameObject::Find("child"), nullptr);  // still there until the frame ends
    }
    if (Time::frameCount == 3) updatesAfterDestroy = GameObject::Find("child") == nullptr ? 1 : -1;
  };
  Step(3);
  EXPECT_EQ(updatesAfterDestroy, 1);
  EXPECT_EQ(trace.back(), "child.OnDestroy");
  EXPECT_EQ(trace[trace.size() - 2], "child.OnDisable");
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressThenKeepsOnlyMarkedObjects) {
  engine->scenes().Register(0, "loading", [] { GameObject::Create("loading-text"); });
  engine->scenes().Register(1, "game", [] { GameObject::Create("battlefield"); });
  engine->scenes().LoadNow(engine->world(), 0);
  GameObject* manager = GameObject::Create("manager");
  GameObject::DontDestroyOnLoad(manager);
  auto op = engine->scenes().LoadSceneAsync(1);
  std::vector<float> seen;
  while (!op->isDone) {
    seen.push_back(op->progress);
    Step();
  }
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front(), 0.0f);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_FLOAT_EQ(seen.back(), 0.9f);
  EXPECT_EQ(GameObject::Find("loading-text"), nullptr);
  EXPECT_NE(GameObject::Find("battlefield"), nullptr);
  EXPECT_EQ(GameObject::Find("manager"), manager);
  EXPECT_EQ(engine->scenes().activeSceneIndex(), 1);
}

// Steps that only some classes have: a component that never updates sits between two that do.
class LateOnly final : public Component {
 public:
  std::vector<std::string>* trace = nullptr;
  void LateUpdate() override { trace->push_back("late.LateUpdate"); }
};
class Quiet final : public Component {};

// The per-frame steps run on the components that have them, objects in creation order and each
// one's components in attach order, also when components come later, go with their objects, or
// are switched off, hidden or started late.
TEST_F(LifecycleTest, UpdatesRunInCreationOrderAsComponentsComeAndGo) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  auto updates = [this](Probe* p, const std::string& name) { p->onUpdate = [this, name] { trace.push_back(name); }; };
  updates(b->AddComponent<Probe>(), "b1");
  a->AddComponent<Quiet>();
  updates(a->AddComponent<Probe>(), "a1");
  b->AddComponent<LateOnly>()->trace = &trace;
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a1", "b1", "late.LateUpdate"}));

  // One attached later to the older object updates before the younger one's, from its first
  // frame after its start; a new object comes last.
  trace.clear();
  Probe* a2 = a->AddComponent<Probe>();
  updates(a2, "a2");
  GameObject* c = GameObject::Create("c");
  updates(c->AddComponent<Probe>(), "c1");
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a1", "a2", "b1", "c1", "late.LateUpdate"}));

  // Switched off, hidden, destroyed (at the frame's end): none of them is called, and the others
  // keep their order.
  trace.clear();
  a2->SetEnabled(false);
  c->SetActive(false);
  GameObject::Destroy(b);
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a1", "b1", "late.LateUpdate"}));
  trace.clear();
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a1"}));
  trace.clear();
  a2->SetEnabled(true);
  c->SetActive(true);
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a1", "a2", "c1"}));
}

// Objects hidden and shown again, as pooled ones are, between frames and by another object's
// Update during the phase: one shown later in the order runs in that same phase, with its
// children; one shown earlier waits for the next frame; one hidden is skipped at once.
TEST_F(LifecycleTest, ObjectsShownAndHiddenDuringAPhaseKeepTheOrder) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  GameObject* d = GameObject::Create("d");
  GameObject* e = GameObject::Create("e", &c->transform());
  std::function<void()> duringB;
  for (GameObject* o : {a, b, c, d, e}) {
    o->AddComponent<Probe>()->onUpdate = [this, o, &duringB, b] {
      trace.push_back(o->name);
      if (o == b && duringB) duringB();
    };
  }
  Step(2);
  a->SetActive(false);
  c->SetActive(false);
  trace.clear();
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"b", "d"}));

  duringB = [&] {
    a->SetActive(true);
    c->SetActive(true);
    d->SetActive(false);
  };
  trace.clear();
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"b", "c", "e"}));

  duringB = nullptr;
  trace.clear();
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "e"}));
  d->SetActive(true);
  c->SetActive(false);
  trace.clear();
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "d"}));
}

// Turns the player's input into actions: updates ahead of every other component.
class InputReader final : public Component {
 public:
  std::vector<std::string>* trace = nullptr;
  std::string name;
  void Update() override { trace->push_back(name); }
  [[nodiscard]] bool ReadsInput() const override { return true; }
};

// The input readers update before every other component, the figure attached before them on
// their own object and older objects included; among themselves in creation and attach order.
// Hidden, they are skipped like any other; shown again, they take their place ahead.
TEST_F(LifecycleTest, InputReadersUpdateBeforeEveryOtherComponent) {
  GameObject* field = GameObject::Create("field");
  GameObject* hero = GameObject::Create("hero");
  GameObject* other = GameObject::Create("other");
  auto updates = [this](GameObject* o, const std::string& name) {
    o->AddComponent<Probe>()->onUpdate = [this, name] { trace.push_back(name); };
  };
  auto reads = [this](GameObject* o, const std::string& name) {
    auto* reader = o->AddComponent<InputReader>();
    reader->trace = &trace;
    reader->name = name;
  };
  updates(field, "field");
  updates(hero, "hero.figure");
  reads(hero, "hero.input");
  reads(other, "other.input");
  updates(other, "other");
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"hero.input", "other.input", "field", "hero.figure", "other"}));

  trace.clear();
  reads(field, "field.input");
  hero->SetActive(false);
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"field.input", "other.input", "field", "other"}));
  trace.clear();
  hero->SetActive(true);
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"field.input", "hero.input", "other.input", "field", "hero.figure", "other"}));
}

// A component switched on for the first time long after its object came starts at the next
// frame, as does one on an object shown for the first time.
TEST_F(LifecycleTest, LateSwitchesStartAtTheNextFrame) {
  GameObject* shown = GameObject::Create("shown");
  shown->SetActive(false);
  Traced(shown, "shown");
  Probe* off = Traced(GameObject::Create("off"), "off");
  off->SetEnabled(false);
  Step(3);
  trace.clear();
  off->SetEnabled(true);
  shown->SetActive(true);
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"off.OnEnable", "shown.Awake", "shown.OnEnable", "shown.Start", "off.Start"}));
}

TEST_F(LifecycleTest, ChildTransformsFollowParentIncludingMirror) {
  GameObject* hero = GameObject::Create("hero");
  GameObject* hand = GameObject::Create("hand", &hero->transform());
  hand->transform().localPosition = {1, 0.5f, 0};
  hero->transform().localPosition = {10, 2, 0};
  hero->transform().localScale = {-1, 1, 1};
  EXPECT_EQ(hand->transform().position(), (Vector3{9, 2.5f, 0}));
  EXPECT_EQ(hero->transform().InverseTransformPoint({9, 2.5f, 0}), (Vector3{1, 0.5f, 0}));
  hand->transform().SetParent(nullptr);  // keeps its world place
  EXPECT_EQ(hand->transform().position(), (Vector3{9, 2.5f, 0}));
}

TEST_F(LifecycleTest, ATurnedParentPlacesItsChildrenByItsAngleOfNow) {
  // The angle's sine and cosine are kept between turns; each turn must be seen at once, there
  // and back.
  GameObject* arm = GameObject::Create("arm");
  GameObject* hand = GameObject::Create("hand", &arm->transform());
  hand->transform().localPosition = {1, 0, 0};
  const struct {
    float degrees;
    Vector3 hand;
  } turns[] = {{90, {0, 1, 0}}, {180, {-1, 0, 0}}, {0, {1, 0, 0}}, {-90, {0, -1, 0}}, {90, {0, 1, 0}}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.degrees);
    arm->transform().localRotation = turn.degrees;
    const Vector3 at = hand->transform().position();
    EXPECT_NEAR(at.x, turn.hand.x, 1e-5f);
    EXPECT_NEAR(at.y, turn.hand.y, 1e-5f);
    const Vector3 back = arm->transform().InverseTransformPoint(at);
    EXPECT_NEAR(back.x, 1, 1e-5f);
    EXPECT_NEAR(back.y, 0, 1e-5f);
  }
}

TEST_F(LifecycleTest, SiblingIndexOrdersChildren) {
  GameObject* list = GameObject::Create("list");
  GameObject* a = GameObject::Create("a", &list->transform());
  GameObject* b = GameObject::Create("b", &list->transform());
  GameObject* c = GameObject::Create("c", &list->transform());
  c->transform().SetSiblingIndex(0);
  EXPECT_EQ(list->transform().GetChild(0)->gameObject(), c);
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  a->transform().SetAsLastSibling();
  EXPECT_EQ(list->transform().GetChild(2)->gameObject(), a);
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
}

}  // namespace
