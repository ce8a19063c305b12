// Physics: trigger enters and exits through every way a pair can start and stop touching, the
// overlap query of a spawn step against the shapes' geometry, and rigid-body motion.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::Physics2D;
using engine::PolygonCollider2D;
using engine::Rigidbody2D;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

// Logs "frame E|X self other" for every trigger event its object receives.
class Recorder final : public Component {
 public:
  // The log is held by reference, not copied, so it must outlive this component. Stage declares
  // its log before its engine for that reason.
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    Note('E', other);
    // The entry is logged before the hook runs, so an enter whose handler deactivates the other
    // object still shows up in the log.
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit2D(Collider2D& other) override { Note('X', other); }
  std::function<void(Collider2D&)> onEnter;

 private:
  void Note(char kind, Collider2D& other) {
    // The frame number is read while the event is delivered, so events raised inside the first
    // Step carry 1.
    log_.push_back(std::to_string(Time::frameCount) + " " + kind + " " + gameObject()->name + " " +
                   other.gameObject()->name);
  }
  std::vector<std::string>& log_;
};

// An engine with named objects that record what they are told.
class Stage {
 public:
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports exits
  Engine engine;

  // The position is local to the parent, unlike in Move, which sets a world position. The Recorder
  // goes on before any collider, so the object hears events from its first step.
  GameObject* Object(const std::string& name, Vector2 position, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
    o->transform().localPosition = Vector3(position);
    o->AddComponent<Recorder>(log);
    // A name used twice simply points to the newer object, which lets a test destroy "B" and build
    // another under the same name.
    named_[name] = o;
    return o;
  }
  BoxCollider2D* Box(const std::string& name, Vector2 position, Vector2 size = {1, 1},
                     GameObject* parent = nullptr) {
    auto* box = Object(name, position, parent)->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }
  Rigidbody2D* Body(const std::string& name, float gravityScale = 0) {
    // Gravity is off by default so that a body added only to group colliders stays where it was
    // put.
    auto* body = Get(name)->AddComponent<Rigidbody2D>();
    body->gravityScale = gravityScale;
    return body;
  }
  // Registers an object built elsewhere, so that Get can find it. It gets no Recorder, so it logs
  // nothing itself.
  void Adopt(const std::string& name, GameObject* object) {
    object->name = name;
    named_[name] = object;
  }
  // An unknown name throws std::out_of_range, so a typo in a case fails the test instead of
  // yielding a null pointer.
  [[nodiscard]] GameObject* Get(const std::string& name) const { return named_.at(name); }
  template <class T>
  [[nodiscard]] T* Collider(const std::string& name) const {
    return Get(name)->GetComponent<T>();
  }
  void Move(const std::string& name, Vector2 position) {
    Get(name)->transform().SetPosition(Vector3(position));
  }

 private:
  // Plain pointers that own nothing. An entry is not removed when its object is destroyed, so a
  // destroyed name must not be looked up until it is given to a new object.
  std::map<std::string, GameObject*> named_;
};

// An L whose inner corner leaves the square (0.5..2, 0.5..2) empty.
const std::vector<Vector2> kLShape = {{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}};

// ---- trigger events ----

struct TriggerCase {
  const char* name;
  // A plain function pointer is enough because the table's lambdas capture nothing; they reach
  // their objects by name through the Stage.
  void (*setup)(Stage&);
  // The frame passed in is the one just finished, so a change made at frame f shows its effect in
  // step f + 1: a teleport at 2 is logged as an enter at 3.
  void (*act)(Stage&, long frame);  // after each frame; may be null
  int frames;
  std::vector<std::string> expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name on
// failure instead of its raw bytes.
void PrintTo(const TriggerCase& c, std::ostream* os) {
  *os << c.name;
}

class TriggerEvents : public ::testing::TestWithParam<TriggerCase> {};

// The whole log is compared, in order, so a repeated, missing or swapped event fails as surely as
// a wrong frame. The comparison comes before the Stage is torn down, so exits reported by the
// teardown play no part.
TEST_P(TriggerEvents, ExactlyOneEnterAndOneExitPerOverlap) {
  const TriggerCase& c = GetParam();
  Stage s;
  c.setup(s);
  for (int i = 0; i < c.frames; ++i) {
    s.engine.Step();
    if (c.act != nullptr) c.act(s, Time::frameCount);
  }
  EXPECT_EQ(s.log, c.expected);
}

const TriggerCase kTriggerCases[] = {
    {"MoveInOverFrames",
     [](Stage& s) {
       s.Box("A", {0, 0});
       s.Box("B", {-3.2f, 0});
       // Events reflect positions after the frame's motion. B stands at -3.2 + 0.4n after frame n:
       // -1.2 at 5 and -0.8 at 6, so it enters at 6; 0.8 at 10 and 1.2 at 11, so it exits at 11.
       s.Body("B")->velocity = {24, 0};  // 0.4 a frame: touching from x = -0.8 to 0.8
     },
     nullptr,
     14,
     {"6 E A B", "6 E B A", "11 X A B", "11 X B A"}},
    {"FallingBodyThroughBodylessBox",
     [](Stage& s) {
       s.Box("A", {0, 0});
       s.Object("B", {0, 2})->AddComponent<CircleCollider2D>()->radius = 0.5f;
       // Velocity grows before position moves, so the fall after n frames is 9.81 / 3600 * n(n +
       // 1) / 2. Contact needs a fall of 1: 0.96 at frame 26, 1.03 at 27. Leaving needs 3: 2.95 at
       // frame 46, 3.07 at 47.
       s.Body("B", 1);
     },
     nullptr,
     50,
     {"27 E A B", "27 E B A", "47 X A B", "47 X B A"}},
    {"TeleportInAndOut",
     [](Stage& s) {
       s.Box("A", {0, 0});
       s.Box("B", {5, 0});
     },
     [](Stage& s, long f) {
       if (f == 2) s.Move("B", {0.5f, 0});
       if (f == 5) s.Move("B", {5, 0});
     },
     7,
     {"3 E A B", "3 E B A", "6 X A B", "6 X B A"}},
    {"StillForLongThenTeleport",  // bodies that fell asleep would miss it
     [](Stage& s) {
       s.Box("A", {0, 0});
       s.Box("B", {5, 0});
     },
     [](Stage& s, long f) {
       if (f == 100) s.Move("B", {0.5f, 0});
     },
     101,
     {"101 E A B", "101 E B A"}},
    {"EnableOverThenDisable",
     [](Stage& s) {
       s.Box("A", {0, 0});
       s.Box("B", {0.3f, 0})->SetEnabled(false);
     },
     [](Stage& s, long f) {
       if (f == 2) s.Collider<BoxCollider2D>("B")->SetEnabled(true);
       if (f == 5) s.Collider<BoxCollider2D>("B")->SetEnabled(false);  // exits wait for the next phase
     },
     7,
     {"3 E A B", "3 E B A", "6 X A B", "6 X B A"}},
    {"ActivateOver",
     [](Stage& s) {
       s.Box("A", {0, 0});
       s.Box("B", {0.3f, 0});
       s.Get("B")->SetActive(false);
     },
     [](Stage& s, long f) {
       if (f == 2) s.Get("B")->SetActive(true);
     },
     4,
     {"3 E A B", "3 E B A"}},
    {"DeactivateTheParent",
     [](Stage& s) {
       s.Box("A", {0, 0});
       s.Box("B", {0.3f, 0}, {1, 1}, s.Object("P", {0, 0}));
     },
     [](Stage& s, long f) {
       if (f == 3) s.Get("P")->SetActive(false);  // B is dark by then: only A hears the exit
       // Coming back counts as a fresh overlap, and B is active again, so both sides hear the
       // enter in frame 7.
       if (f == 6) s.Get("P")->SetActive(true);
     },
     8,
     {"1 E A B", "1 E B A", "4 X A B", "7 E A B", "7 E B A"}},
    {"Destroy",
     [](Stage& s) {
       s.Box("A", {0, 0});
       s.Box("B", {0.3f, 0});
     },
     [](Stage& s, long f) {
       if (f == 3) GameObject::Destroy(s.Get("B"));  // torn down at the end of frame 4
     },
     6,
     {"1 E A B", "1 E B A", "4 X A B"}},
    {"OffAndOnBetweenTwoSteps",
     [](Stage& s) {
       s.Box("A", {0, 0});
       s.Box("B", {0.3f, 0});
     },
     [](Stage& s, long f) {
       if (f != 3) return;
       // The collider is enabled at both steps, so comparing its state from step to step would
       // show no change. The old pair must still end and a new one start in the same frame, with
       // both exits ahead of both enters.
       s.Collider<BoxCollider2D>("B")->SetEnabled(false);
       s.Collider<BoxCollider2D>("B")->SetEnabled(true);
     },
     5,
     {"1 E A B", "1 E B A", "4 X A B", "4 X B A", "4 E A B", "4 E B A"}},
    {"LayersThatDoNotMeet",
     [](Stage& s) {
       Physics2D::IgnoreLayerCollision(8, 9);
       s.Box("A", {0, 0})->gameObject()->layer = 8;
       s.Box("B", {0.3f, 0})->gameObject()->layer = 9;
     },
     [](Stage& s, long f) {
       // Nothing moves in this case: the pair starts and ends purely because the matrix or a layer
       // changes. Passing false lets the two layers meet again.
       if (f == 3) Physics2D::IgnoreLayerCollision(8, 9, false);
       if (f == 6) Physics2D::IgnoreLayerCollision(8, 9, true);
       // With B on layer 8 the pair is 8 against 8, which the ignored 8 and 9 entry does not
       // cover, so it enters in frame 10.
       if (f == 9) s.Get("B")->layer = 8;
     },
     11,
     {"4 E A B", "4 E B A", "7 X A B", "7 X B A", "10 E A B", "10 E B A"}},
    {"MirroredChild",
     [](Stage& s) {
       GameObject* p = s.Object("P", {0, 0});
       p->transform().localScale = {-1, 1, 1};
       // The parent's mirror flips both the child's position and the collider's offset: -(1 + 1) =
       // -2.
       s.Box("C", {1, 0}, {1, 1}, p)->offset = {1, 0};  // lands at x = -2
       s.Box("T", {-2, 0});
       // U sits where the box would land if the mirror were ignored, so an event naming U would
       // expose that mistake.
       s.Box("U", {2, 0});
     },
     nullptr,
     2,
     {"1 E C T", "1 E T C"}},
    {"ChildOfRigidbodyReportsToTheBody",
     [](Stage& s) {
       s.Box("R", {0, 0});
       s.Body("R");
       // C spans x = -0.5 to 2.5 and T spans 1.7 to 2.7, so T touches C but not R's own box, which
       // ends at 0.5. R is told as the owner of the body, while T hears one enter, from C.
       s.Box("C", {1, 0}, {3, 1}, s.Get("R"));  // overlaps R's own box, which never counts
       s.Box("T", {2.2f, 0});
     },
     [](Stage& s, long f) {
       if (f == 3) s.Move("T", {9, 0});
     },
     5,
     {"1 E C T", "1 E R T", "1 E T C", "4 X C T", "4 X R T", "4 X T C"}},
    {"ReparentedUnderTheBodyItTouches",  // one body now: the pair ends, heard by the body's object too
     [](Stage& s) {
       s.Box("R", {0, 0});
       s.Body("R");
       s.Box("C", {0.3f, 0});
     },
     [](Stage& s, long f) {
       // Until now C had no body above it, so each side had one listener. At the exit C belongs to
       // R's body: R hears of C, C hears of R, and R is told once more as the owner of C's body.
       // That last call is the "X R R" entry.
       if (f == 3) s.Get("C")->transform().SetParent(&s.Get("R")->transform());
     },
     5,
     {"1 E R C", "1 E C R", "4 X R C", "4 X C R", "4 X R R"}},
    {"BodyAddedToTheParentLater",  // the child collider joins the parent's body: the pair ends
     [](Stage& s) {
       s.Box("P", {0, 0});
       s.Box("C", {0.3f, 0}, {1, 1}, s.Get("P"));
     },
     [](Stage& s, long f) {
       // P becomes the body's owner for both colliders, so the ending pair reaches it twice: once
       // for its own box and once on behalf of C, logged as "X P P".
       if (f == 2) s.Body("P");
     },
     4,
     {"1 E P C", "1 E C P", "3 X P C", "3 X C P", "3 X P P"}},
    {"ShapeChangesAfterItWasBuilt",
     [](Stage& s) {
       s.Box("A", {0, 0});
       // B starts at x = 1 while A ends at 0.5, so there is no contact until the size changes.
       s.Box("B", {1.5f, 0});
     },
     [](Stage& s, long f) {
       if (f == 2) s.Collider<BoxCollider2D>("B")->size = {3, 1};  // now reaches x = 0
       // The width becomes 3 * 0.2 = 0.6, so B spans 1.2 to 1.8 and is clear of A again although
       // its position never changed.
       if (f == 4) s.Get("B")->transform().localScale = {0.2f, 1, 1};
     },
     6,
     {"3 E A B", "3 E B A", "5 X A B", "5 X B A"}},
    {"ConcavePolygonTouchesThroughSeveralPieces",
     [](Stage& s) {
       s.Object("A", {0, 0})->AddComponent<PolygonCollider2D>()->SetPoints(kLShape);
       // This box covers 0 to 2 on both axes and so meets both arms of the L, yet each side must
       // hear a single enter.
       s.Box("B", {1, 1}, {2, 2});
     },
     [](Stage& s, long f) {
       // B still overlaps both arms after this shift, so the pair goes on and nothing is logged
       // for frame 4.
       if (f == 3) s.Move("B", {1.2f, 0.9f});
       if (f == 5) s.Move("B", {9, 0});
     },
     7,
     {"1 E A B", "1 E B A", "6 X A B", "6 X B A"}},
    {"HandlerDeactivatesTheOtherSide",
     [](Stage& s) {
       s.Box("A", {0, 0});
       s.Box("B", {5, 0});
       // A hears first and switches B off before B's turn, so B's own enter is dropped. The exit
       // one step later reaches A alone, because B is inactive.
       s.Get("A")->GetComponent<Recorder>()->onEnter = [&s](Collider2D&) { s.Get("B")->SetActive(false); };
     },
     [](Stage& s, long f) {
       if (f == 2) s.Move("B", {0.3f, 0});
     },
     5,
     {"3 E A B", "4 X A B"}},
    {"NothingWhilePaused",
     [](Stage& s) {
       s.Box("A", {0, 0});
       s.Box("B", {5, 0});
     },
     [](Stage& s, long f) {
       // Frames keep counting while paused but physics does not run. The move made here is noticed
       // in frame 6, the first step after the time scale returns to 1, and the disable after frame
       // 7 is likewise noticed in frame 10.
       if (f == 2) {
         Time::timeScale = 0;
         s.Move("B", {0.3f, 0});
       }
       if (f == 5) Time::timeScale = 1;
       if (f == 7) {
         Time::timeScale = 0;
         s.Collider<BoxCollider2D>("B")->SetEnabled(false);
       }
       if (f == 9) Time::timeScale = 1;
     },
     11,
     {"6 E A B", "6 E B A", "10 X A B", "10 X B A"}},
};

INSTANTIATE_TEST_SUITE_P(Physics, TriggerEvents, ::testing::ValuesIn(kTriggerCases),
                         [](const ::testing::TestParamInfo<TriggerCase>& info) {
                           // The returned text becomes part of the test's name, so it must be
                           // unique within the table and made of letters, digits and underscores.
                           return std::string(info.param.name);
                         });

// ---- the overlap query ----

struct OverlapCase {
  const char* name;
  void (*setup)(Stage&);
  // Names the object whose collider runs the query; expected lists the objects it should find, in
  // the order they are returned.
  const char* query;
  std::vector<std::string> expected;
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
  *os << c.name;
}

class OverlapQuery : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapQuery, FindsWhatTouchesNowWithoutAStep) {
  const OverlapCase& c = GetParam();
  Stage s;
  c.setup(s);
  std::vector<Collider2D*> found;
  // No step is taken here, so the query has to work from the objects' present state. Its return
  // value must agree with the number of colliders it puts in the list.
  const int count = s.Get(c.query)->GetComponent<Collider2D>()->OverlapCollider(found);
  std::vector<std::string> names;
  for (Collider2D* other : found) names.push_back(other->gameObject()->name);
  EXPECT_EQ(names, c.expected);
  EXPECT_EQ(count, static_cast<int>(found.size()));
  EXPECT_TRUE(s.log.empty()) << "a query raises no events";
}

const OverlapCase kOverlapCases[] = {
    {"SpawnedThisStep",
     [](Stage& s) {
       s.Box("A", {0, 0});
       s.Box("B", {0.5f, 0});
       s.Box("C", {5, 0});
     },
     "A",
     {"B"}},
    {"InstantiatedFromATemplate",  // its Awake and OnEnable ran inside Instantiate
     [](Stage& s) {
       s.Box("B", {3.4f, 0});
       const engine::Template recipe(
           "spark", [](GameObject& root, const engine::Template&) { root.AddComponent<CircleCollider2D>(); });
       // The circle's centre at x = 3 lies inside B, which spans 2.9 to 3.9, so the result does
       // not hang on the default radius.
       s.Adopt("A", engine::Instantiate(recipe, {3, 0}));
     },
     "A",
     {"B"}},
    {"MovedSinceTheLastStep",
     [](Stage& s) {
       s.Box("A", {0, 0});
       s.Box("B", {0.5f, 0});
       s.Box("C", {5, 0});
       s.engine.Step();
       // The step above logs the enters of A and B. They are cleared because the test expects an
       // empty log, as proof that the query itself raised nothing.
       s.log.clear();
       s.Move("B", {5, 5});
       s.Move("C", {0.5f, 0});
     },
     "A",
     {"C"}},
    {"LayerMatrix",
     [](Stage& s) {
       Physics2D::IgnoreLayerCollision(8, 9);
       s.Box("A", {0, 0})->gameObject()->layer = 8;
       s.Box("B", {0.3f, 0})->gameObject()->layer = 9;
       s.Box("C", {0.6f, 0})->gameObject()->layer = 10;
     },
     "A",
     {"C"}},
    {"DisabledAndInactiveLeftOut",
     [](Stage& s) {
       s.Box("A", {0, 0});
       s.Box("B", {0.3f, 0})->SetEnabled(false);
       s.Box("C", {0.3f, 0})->gameObject()->SetActive(false);
       s.Box("D", {0.3f, 0});
     },
     "A",
     {"D"}},
    {"OneBodyOrOneObjectNeverTouchesItself",
     [](Stage& s) {
       s.Box("R", {0, 0});
       s.Body("R");
       s.Box("C", {0.5f, 0}, {1, 1}, s.Get("R"));
       // A second collider on the queried object itself. Neither this one nor the child box may be
       // returned, though both overlap R's box.
       s.Get("R")->AddComponent<CircleCollider2D>();
       s.Box("T", {-0.5f, 0});
     },
     "R",
     {"T"}},
    {"RotatedParent",
     [](Stage& s) {
       GameObject* p = s.Object("P", {0, 0});
       p->transform().localRotation = 90;
       s.Box("C", {2, 0}, {3, 0.2f}, p);  // a bar standing from y = 0.5 to 3.5
       s.Box("T", {0, 3.3f}, {0.2f, 0.2f});
       // U catches a collider that is moved by the parent's rotation but not turned with it: a
       // flat bar centred on (0, 2) would reach x = 1.5 and hit U at 1.2 to 1.4.
       s.Box("U", {1.3f, 2}, {0.2f, 0.2f});
     },
     "C",
     {"T"}},
    {"ScaledParent",
     [](Stage& s) {
       GameObject* p = s.Object("P", {0, 0});
       p->transform().localScale = {3, 3, 1};
       // The half width grows to 0.5 * 3 = 1.5. T starts at 1.45 and touches; U starts at 1.7 and
       // does not.
       s.Box("C", {0, 0}, {1, 1}, p);
       s.Box("T", {1.55f, 0}, {0.2f, 0.2f});
       s.Box("U", {1.8f, 0}, {0.2f, 0.2f});
     },
     "C",
     {"T"}},
    {"ScaledCircleTakesTheLargerAxis",
     [](Stage& s) {
       GameObject* p = s.Object("P", {0, 0});
       p->transform().localScale = {1, 2, 1};
       // The radius becomes 0.5 * 2 = 1 in every direction, since the circle stays round. U,
       // starting at x = 0.85, is therefore hit although the x axis is not scaled; V starts at
       // 1.15 and is missed.
       s.Object("C", {0, 0}, p)->AddComponent<CircleCollider2D>()->radius = 0.5f;
       s.Box("T", {0, 0.9f}, {0.1f, 0.1f});
       s.Box("U", {0.9f, 0}, {0.1f, 0.1f});
       s.Box("V", {1.2f, 0}, {0.1f, 0.1f});
     },
     "C",
     {"T", "U"}},
    {"MirroredPolygon",
     [](Stage& s) {
       GameObject* p = s.Object("P", {0, 0});
       p->transform().localScale = {-1, 1, 1};
       // The mirror puts the triangle at x = -2 to -1 and also reverses the winding of its
       // corners, which must not make the shape vanish. U marks the unmirrored place.
       s.Object("C", {0, 0}, p)->AddComponent<PolygonCollider2D>()->SetPoints({{1, 0}, {2, 0}, {2, 1}});
       s.Box("T", {-1.8f, 0.3f}, {0.2f, 0.2f});
       s.Box("U", {1.8f, 0.3f}, {0.2f, 0.2f});
     },
     "C",
     {"T"}},
    {"ManyPointedPolygonIsWhole",  // sixteen points: more than Box2D holds in one piece
     [](Stage& s) {
       std::vector<Vector2> ring;
       for (int i = 0; i < 16; ++i) {
         const float a = static_cast<float>(i) * engine::kPi / 8;
         ring.push_back({std::cos(a), std::sin(a)});
       }
       // The boxes below probe different sides of the ring. Its first eight points alone would
       // cover only the upper part and miss C and D. E's nearest corner, (0.75, 0.75), is 1.06
       // from the centre and so outside.
       s.Object("A", {0, 0})->AddComponent<PolygonCollider2D>()->SetPoints(ring);
       s.Box("B", {0.85f, 0.1f}, {0.1f, 0.1f});
       s.Box("C", {-0.85f, 0}, {0.1f, 0.1f});
       s.Box("D", {0, -0.85f}, {0.1f, 0.1f});
       s.Box("E", {0.8f, 0.8f}, {0.1f, 0.1f});
     },
     "A",
     {"B", "C", "D"}},
    {"ConcaveNotchIsEmpty",
     [](Stage& s) {
       s.Object("A", {0, 0})->AddComponent<PolygonCollider2D>()->SetPoints(kLShape);
       s.Box("B", {0.9f, 0.9f}, {0.2f, 0.2f});  // inside the L's hull, clear of both arms
       s.Box("C", {0.25f, 1.5f}, {0.2f, 0.2f});
       s.Box("D", {1.5f, 0.25f}, {0.2f, 0.2f});
     },
     "A",
     {"C", "D"}},
    {"CircleAgainstBoxes",
     [](Stage& s) {
       s.Object("A", {0, 0})->AddComponent<CircleCollider2D>()->radius = 1;
       s.Box("B", {0.9f, 0}, {0.2f, 0.2f});
       // The circle's bounding square reaches 1 on both axes and overlaps this box, so only a test
       // against the true round shape leaves it out.
       s.Box("C", {0.85f, 0.85f}, {0.2f, 0.2f});  // its nearest corner is 1.06 away
     },
     "A",
     {"B"}},
};

INSTANTIATE_TEST_SUITE_P(Physics, OverlapQuery, ::testing::ValuesIn(kOverlapCases),
                         [](const ::testing::TestParamInfo<OverlapCase>& info) {
                           return std::string(info.param.name);
                         });

// Box2D asserts on shapes it cannot hold; these must be kept from it, not crash the game.
TEST(OddOutlines, StepSafelyAndTouchOnlyWhenTheyHaveArea) {
  struct Outline {
    const char* name;
    std::vector<Vector2> points;
    // Whether the outline yields a shape at all. The big box contains every outline in the table,
    // so contact depends on nothing else.
    bool touches;
  };
  const Outline outlines[] = {
      {"Collinear", {{0, 0}, {1, 0}, {2, 0}}, false},
      {"AllTheSamePoint", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, false},
      {"TwoPoints", {{0, 0}, {1, 1}}, false},
      {"Specks", {{0, 0}, {0.001f, 0}, {0, 0.001f}}, false},
      {"RepeatedCorners", {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
      {"Clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
      {"CrossingEdges", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, true},
      {"ConcaveWithAStraightRun", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 0.5f}, {0, 2}}, true},
  };
  for (const Outline& o : outlines) {
    SCOPED_TRACE(o.name);
    // A fresh stage for each outline keeps the log and the objects of one from counting towards
    // the next.
    Stage s;
    s.Box("big", {0.5f, 0.5f}, {4, 4});
    auto* polygon = s.Object("odd", {0, 0})->AddComponent<PolygonCollider2D>();
    polygon->points = o.points;
    s.engine.StepFrames(2);
    std::vector<Collider2D*> found;
    EXPECT_EQ(polygon->OverlapCollider(found), o.touches ? 1 : 0);
    // Two entries means one enter for each side; the second step must not add to them.
    EXPECT_EQ(s.log.size(), o.touches ? 2u : 0u);
  }
  Stage s;
  s.Box("big", {0, 0}, {4, 4});
  s.Box("zero", {0, 0}, {0, 0});
  s.Object("dot", {0, 0})->AddComponent<CircleCollider2D>()->radius = 0;
  // Like the two before it, this collider would overlap the big box if it were given a usable
  // shape and place. A NaN coordinate has no place, so it must yield no events.
  s.Box("lost", {0, 0})->gameObject()->transform().localPosition = {std::nanf(""), 0, 0};
  s.engine.StepFrames(2);
  EXPECT_TRUE(s.log.empty());
}

// ---- rigid-body motion ----

struct MotionCase {
  const char* name;
  float gravityScale;
  float mass;
  bool kinematic;
  Vector2 startVelocity;
  Vector2 force;  // added once, before the first step
  Vector2 velocityAfterOne;
  Vector2 velocityAfterThree;
  Vector2 positionAfterThree;
};

void PrintTo(const MotionCase& c, std::ostream* os) {
  *os << c.name;
}

class BodyMotion : public ::testing::TestWithParam<MotionCase> {};

// Each frame adds (force / mass + gravity * scale) / 60 to the velocity, then moves by velocity /
// 60. For plain gravity, three frames move the body by -9.81 / 3600 * (1 + 2 + 3) = -0.01635. A
// kinematic body skips the first part and just keeps moving.
TEST_P(BodyMotion, ForceModeAndGravity) {
  const MotionCase& c = GetParam();
  Engine engine;
  GameObject* o = GameObject::Create("body");
  auto* body = o->AddComponent<Rigidbody2D>();
  body->gravityScale = c.gravityScale;
  body->mass = c.mass;
  body->isKinematic = c.kinematic;
  body->velocity = c.startVelocity;
  body->AddForce(c.force);
  engine.Step();
  EXPECT_FLOAT_EQ(body->velocity.x, c.velocityAfterOne.x);
  EXPECT_FLOAT_EQ(body->velocity.y, c.velocityAfterOne.y);
  // Two more steps show that the force acted once: without gravity the velocity stays at 470 / 60
  // instead of growing threefold.
  engine.StepFrames(2);
  EXPECT_FLOAT_EQ(body->velocity.x, c.velocityAfterThree.x);
  EXPECT_FLOAT_EQ(body->velocity.y, c.velocityAfterThree.y);
  // Positions pile up rounding over three steps, so they are held to a small absolute tolerance.
  EXPECT_NEAR(o->transform().position().x, c.positionAfterThree.x, 1e-5f);
  EXPECT_NEAR(o->transform().position().y, c.positionAfterThree.y, 1e-5f);
}

// clang-format off
const MotionCase kMotionCases[] = {
    // name                           gravity mass kinematic start    force      v after 1          v after 3              x after 3
    {"ForceOnceWithoutGravity",       0,      1,   false,    {0, 0},  {0, 470},  {0, 470.0f / 60},  {0, 470.0f / 60},      {0, 0.39166667f}},
    {"HeavierBodyGainsLess",          0,      2,   false,    {0, 0},  {0, 470},  {0, 470.0f / 120}, {0, 470.0f / 120},     {0, 0.19583333f}},
    {"Gravity",                       1,      1,   false,    {0, 0},  {0, 0},    {0, -9.81f / 60},  {0, -3 * 9.81f / 60},  {0, -0.01635f}},
    {"GravityScaleWithSidewaysForce", 2,      1,   false,    {0, 0},  {60, 0},   {1, -19.62f / 60}, {1, -3 * 19.62f / 60}, {0.05f, -0.0327f}},
    {"KinematicKeepsItsVelocity",     1,      1,   true,     {6, 0},  {0, 470},  {6, 0},            {6, 0},                {0.3f, 0}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Physics, BodyMotion, ::testing::ValuesIn(kMotionCases),
                         [](const ::testing::TestParamInfo<MotionCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(BodyMotionPaused, NoStepWhileTheTimeScaleIsZero) {
  Engine engine;
  GameObject* o = GameObject::Create("body");
  auto* body = o->AddComponent<Rigidbody2D>();
  body->velocity = {6, 0};
  // With the default mass this is worth 60 / 60 = 1 of upward velocity, the 1 in the expectations
  // below. The default gravity scale is left in place and supplies the 9.81 / 60.
  body->AddForce({0, 60});
  Time::timeScale = 0;
  engine.StepFrames(3);
  EXPECT_EQ(o->transform().position(), Vector3(0, 0, 0));
  EXPECT_EQ(body->velocity, Vector2(6, 0));
  Time::timeScale = 1;
  engine.Step();  // the force gathered while paused still counts, once
  EXPECT_FLOAT_EQ(body->velocity.y, 1 - 9.81f / 60);
  engine.Step();
  // Only gravity is added in this second step, which shows that the gathered force was used up by
  // the first.
  EXPECT_FLOAT_EQ(body->velocity.y, 1 - 2 * 9.81f / 60);
}

// ---- lifetime ----

TEST(PhysicsLifetime, KeptCollidersOutliveTheEngineSafely) {
  // At shutdown every object, kept ones too, is torn down before the systems go.
  std::vector<std::string> log;
  {
    // The inner block ends the engine's life before the log is checked, while the log declared
    // outside it is still there to receive whatever the teardown reports.
    Engine engine;
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<BoxCollider2D>();
    kept->AddComponent<Rigidbody2D>();
    kept->AddComponent<Recorder>(log);
    GameObject::DontDestroyOnLoad(kept);
    GameObject* other = GameObject::Create("other");
    other->AddComponent<BoxCollider2D>();
    engine.Step();
    // One listener is enough for a pair to be tracked; the other object has no Recorder, which is
    // why the log holds a single line.
    ASSERT_EQ(engine.System<engine::PhysicsSystem>().TouchingPairCount(), 1u);
  }
  // Both sides go together, so nobody is left to hear an exit.
  EXPECT_EQ(log, (std::vector<std::string>{"1 E kept other"}));
}

TEST(PhysicsLifetime, DestroyedCollidersFreeTheirSlotsForNewOnes) {
  Stage s;
  s.Box("A", {0, 0});
  // Each round takes two frames: B enters in the odd one, and its destruction is carried out in
  // the even one, where A alone hears the exit.
  for (int round = 0; round < 3; ++round) {
    s.Box("B", {0.3f, 0});
    s.engine.Step();
    GameObject::Destroy(s.Get("B"));
    s.engine.Step();
  }
  auto& physics = s.engine.System<engine::PhysicsSystem>();
  // Only A's collider may remain after three rounds; a higher count would mean that destroyed
  // colliders are still registered.
  EXPECT_EQ(physics.ColliderCount(), 1u);
  EXPECT_EQ(physics.TouchingPairCount(), 0u);
  EXPECT_EQ(s.log, (std::vector<std::string>{"1 E A B", "1 E B A", "2 X A B", "3 E A B", "3 E B A", "4 X A B",
                                             "5 E A B", "5 E B A", "6 X A B"}));
}

// ---- pairs nobody hears ----

// A collider on an object of its own, with no component that handles triggers.
BoxCollider2D* QuietBox(const std::string& name, Vector2 position, GameObject* parent = nullptr) {
  // The object is not entered in a Stage's name table, so callers keep the returned pointer if
  // they need it later. Each test creates its Stage, and with it the engine, first.
  GameObject* o = GameObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
  o->transform().localPosition = Vector3(position);
  return o->AddComponent<BoxCollider2D>();
}

TEST(UnheardPairs, AreNeverPairedYetTheOverlapQuerySeesThem) {
  Stage s;
  BoxCollider2D* a = QuietBox("a", {0, 0});
  QuietBox("b", {0.3f, 0});
  s.engine.Step();
  // The two boxes do overlap, but with no listener on either side the step keeps no pair for them.
  // Code that needs such contacts has to ask through the query.
  EXPECT_EQ(s.engine.System<engine::PhysicsSystem>().TouchingPairCount(), 0u);
  std::vector<Collider2D*> touching;
  EXPECT_EQ(a->OverlapCollider(touching), 1);
}

TEST(UnheardPairs, OneSideThatHearsIsEnough) {
  struct Case {
    const char* name;
    void (*setup)(Stage&);
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a listener beside a quiet collider",
       [](Stage& s) {
         s.Box("A", {0, 0});
         QuietBox("quiet", {0.3f, 0});
       },
       {"1 E A quiet"}},
      {"a listener on the rigid body of a quiet child",
       [](Stage& s) {
         GameObject* hero = s.Object("Hero", {0, 0});
         s.Body("Hero");
         // Hero has no collider of its own and hears only as the owner of the body that this child
         // belongs to. Neither box has a listener, so one line is logged.
         QuietBox("hurtbox", {0, 0}, hero);
         QuietBox("quiet", {0.3f, 0});
       },
       {"1 E Hero quiet"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s;
    c.setup(s);
    s.engine.Step();
    EXPECT_EQ(s.log, c.expected);
  }
}

TEST(UnheardPairs, AListenerAttachedLaterHearsTheOverlapAtTheNextStep) {
  Stage s;
  BoxCollider2D* a = QuietBox("A", {0, 0});
  BoxCollider2D* quiet = QuietBox("quiet", {0.3f, 0});
  s.engine.Step();
  ASSERT_EQ(s.engine.System<engine::PhysicsSystem>().TouchingPairCount(), 0u);
  // Nothing moves between the steps. Gaining a listener must be enough for the existing overlap to
  // be paired and reported as an enter in frame 2.
  a->gameObject()->AddComponent<Recorder>(s.log);
  s.engine.Step();
  // The quiet box moves clear of A, so the pair made a step earlier ends with an exit in frame 3.
  quiet->transform().localPosition = Vector3(5, 0);
  s.engine.Step();
  EXPECT_EQ(s.log, (std::vector<std::string>{"2 E A quiet", "3 X A quiet"}));
}

}  // namespace
