// Which control a press reaches and which listeners run, for the cases the game relies on.
#include <functional>

#include "engine/ui/Text.hpp"
#include "engine/ui/UIBehaviour.hpp"
#include "engine/ui/UIFixture.hpp"

namespace enginetest {
namespace {

using engine::Button;
using engine::GameObject;
using engine::UISystem;

// Each test starts with button A left of the middle and button B right of it. The presses and
// releases a test queues through UISystem take effect in the engine.Step() that follows, and the
// listeners then add words such as "A.down" to the shared events log. Events() gives that log as
// one space-separated string, so a test checks both who heard a press and in what order.
class ButtonRoutingTest : public UITest {
 public:
  ButtonRoutingTest() {
    a = MakeButton("A", {-300, 0});
    b = MakeButton("B", {300, 0});
    // The buttons get a first frame before any test presses them.
    engine.Step();
  }
  Button* a;
  Button* b;
};

// One row of the table. act queues the input and must step the engine itself, because the test
// reads the log straight after act returns.
struct RoutingCase {
  const char* name;
  std::function<void(ButtonRoutingTest&, Button& a, Button& b)> act;
  const char* expected;
};

// Test bodies run the case's actions against the fixture, stepping frames where they say.
#define STEP(t) (t).engine.Step()

const RoutingCase kCases[] = {
    {"click in one frame", [](ButtonRoutingTest& t, Button& a, Button&) { UISystem::Click(a); STEP(t); }, "A.down A.up A.click"},
    {"press and release over frames",
     [](ButtonRoutingTest& t, Button& a, Button&) {
       UISystem::Press(a);
       // Two frames pass while the button is held, yet the expected log has a single down: holding
       // repeats nothing.
       STEP(t);
       STEP(t);
       UISystem::Release(a);
       STEP(t);
     },
     "A.down A.up A.click"},
    {"release after moving onto another button",
     [](ButtonRoutingTest& t, Button& a, Button& b) {
       UISystem::Press(a);
       STEP(t);
       // The pointer is over B when it lets go. A took the press, so A hears the up, but a click
       // needs the release over the same button. B was never pressed and hears nothing.
       UISystem::MoveTo(UISystem::ScreenCentre(b));
       UISystem::Release(b);
       STEP(t);
     },
     "A.down A.up"},
    {"release off every control",
     [](ButtonRoutingTest& t, Button& a, Button&) {
       UISystem::Press(a);
       STEP(t);
       // No control lies at this corner point, yet A still hears its up, since the release belongs
       // to the button that took the press.
       UISystem::ReleaseAt({5, 5});
       STEP(t);
     },
     "A.down A.up"},
    {"inactive button", [](ButtonRoutingTest& t, Button& a, Button&) {
       a.gameObject()->SetActive(false);
       UISystem::Click(a);
       STEP(t);
     }, ""},
    {"button deactivated while held gets no up",
     [](ButtonRoutingTest& t, Button& a, Button&) {
       UISystem::Press(a);
       STEP(t);
       // The order matters: the press has already reached A when it goes inactive, so the down
       // stays in the log and the release then adds neither an up nor a click.
       a.gameObject()->SetActive(false);
       UISystem::Release(a);
       STEP(t);
     },
     "A.down"},
    {"not interactable, and the panel beneath hears nothing",
     [](ButtonRoutingTest& t, Button& a, Button&) {
       Button* under = t.MakeButton("Under", {-300, 0}, {400, 400});
       // A new control goes on top of its earlier siblings, so without this Under would cover A
       // and take the press itself. Beneath A, it shows that a button that is not interactable
       // still stops the press.
       under->transform().SetAsFirstSibling();
       a.interactable = false;
       UISystem::Click(a);
       STEP(t);
     },
     ""},
    {"later sibling overlapping is on top",
     [](ButtonRoutingTest& t, Button& a, Button&) {
       // Click(a) aims at A's place on the screen and does not address A itself, so whichever
       // control is topmost there answers, here the one made later.
       t.MakeButton("Over", {-300, 0});
       UISystem::Click(a);
       STEP(t);
     },
     "Over.down Over.up Over.click"},
    {"sibling index decides after a reorder",
     [](ButtonRoutingTest& t, Button& a, Button&) {
       t.MakeButton("Over", {-300, 0});
       a.transform().SetAsLastSibling();
       UISystem::Click(a);
       STEP(t);
     },
     "A.down A.up A.click"},
    {"a shown panel blocks the button beneath",
     [](ButtonRoutingTest& t, Button& a, Button&) {
       t.Panel("Panel", {0, 0}, {1280, 720}, {0, 0, 0, 0.5f});
       UISystem::Click(a);
       STEP(t);
     },
     ""},
    {"a hidden panel blocks nothing",
     [](ButtonRoutingTest& t, Button& a, Button&) {
       t.Panel("Panel", {0, 0}, {1280, 720}, {0, 0, 0, 0.5f})->gameObject()->SetActive(false);
       UISystem::Click(a);
       STEP(t);
     },
     "A.down A.up A.click"},
    {"a blocker blocks without drawing",
     [](ButtonRoutingTest& t, Button& a, Button&) {
       // No image is added here: the Blocker component is enough to stop a press.
       t.Control("Blocker", {0, 0}, {1280, 720})->AddComponent<engine::Blocker>();
       UISystem::Click(a);
       STEP(t);
     },
     ""},
    {"an image that is no raycast target lets presses through",
     [](ButtonRoutingTest& t, Button& a, Button&) {
       // Glow is made after A and lies over it, so only the cleared raycastTarget lets the press
       // reach A.
       t.Panel("Glow", {-300, 0}, {400, 400}, kYellow)->raycastTarget = false;
       UISystem::Click(a);
       STEP(t);
     },
     "A.down A.up A.click"},
    {"a label on the button does not steal the press",
     [](ButtonRoutingTest& t, Button& a, Button&) {
       auto* label = t.Control("Label", {0, 0}, {160, 80}, &a.transform())->AddComponent<engine::Text>();
       label->text = "Go";
       UISystem::Click(a);
       STEP(t);
     },
     "A.down A.up A.click"},
    {"a child image hit presses its button",
     [](ButtonRoutingTest& t, Button& a, Button&) {
       t.Panel("Icon", {40, 0}, {40, 40}, kRed, &a.transform());
       // The point is the icon's centre, 40 to the right of A's. The icon has no button of its
       // own, so the press goes to the button it is a child of.
       UISystem::PressAt(UISystem::ScreenCentre(a) + Vector2{40, 0});
       UISystem::ReleaseAt(UISystem::ScreenCentre(a) + Vector2{40, 0});
       STEP(t);
     },
     "A.down A.up A.click"},
    {"two clicks in one frame run in press order",
     [](ButtonRoutingTest& t, Button& a, Button& b) {
       // B is clicked first although A was made first, so the log shows the order of the input and
       // not of the tree.
       UISystem::Click(b);
       UISystem::Click(a);
       STEP(t);
     },
     "B.down B.up B.click A.down A.up A.click"},
    {"two fingers at once each reach their own button",
     [](ButtonRoutingTest& t, Button& a, Button& b) {
       // The second argument is the pointer's number. Each pointer keeps its own pressed button,
       // so lifting pointer 1 clicks A while B stays held by pointer 2 until its own release.
       UISystem::Press(a, 1);
       UISystem::Press(b, 2);
       STEP(t);
       UISystem::Release(a, 1);
       STEP(t);
       UISystem::Release(b, 2);
       STEP(t);
     },
     "A.down B.down A.up A.click B.up B.click"},
    {"a click that shows a panel blocks the next press of the frame",
     [](ButtonRoutingTest& t, Button& a, Button& b) {
       engine::Image* panel = t.Panel("Popup", {0, 0}, {1280, 720}, {0, 0, 0, 0.5f});
       panel->gameObject()->SetActive(false);
       // The popup appears in the middle of the frame, while A's click is being handled. B hears
       // nothing because each press is tested against the controls as they stand when its turn
       // comes, not as they stood when it was queued.
       a.onClick.AddListener([panel] { panel->gameObject()->SetActive(true); });
       UISystem::Click(a);
       UISystem::Click(b);
       STEP(t);
     },
     "A.down A.up A.click"},
};

class RoutingTest : public ButtonRoutingTest, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(RoutingTest, ListenersHeard) {
  const RoutingCase& c = GetParam();
  c.act(*this, *a, *b);
  EXPECT_EQ(Events(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutingTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  // Test names may hold only letters, digits and underscores, so "click in one frame" becomes
  // "click_in_one_frame". Two case names must not become equal this way. The cast keeps a negative
  // char from reaching isalnum, where it would be undefined.
  for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return n;
});

TEST_F(ButtonRoutingTest, ListenersRunInTheInputPhaseBeforeUpdates) {
  struct Probe final : engine::Component {
    // The pointer has no starting value, so it must be set before the first Step calls Update.
    std::vector<std::string>* log;
    void Update() override { log->push_back("update"); }
  };
  GameObject* o = engine::GameObject::Create("probe");
  o->AddComponent<Probe>()->log = &events;
  engine.Step();
  // Clearing drops what the first frame logged, so the expected string covers just the frame with
  // the click.
  events.clear();
  UISystem::Click(*a);
  engine.Step();
  EXPECT_EQ(Events(), "A.down A.up A.click update");
}

TEST_F(ButtonRoutingTest, ScreenCanvasesAreAboveWorldOnesAndOrderedBySortingOrder) {
  MakeCamera();
  // A world canvas button exactly under A on the screen.
  engine::GameObject* worldRoot = engine::GameObject::Create("WorldCanvas");
  worldRoot->AddComponent<engine::Canvas>(engine::CanvasMode::World);
  // The camera turns A's screen point into a world position, so both buttons share one point on
  // the screen and only the canvases' order can decide between them.
  worldRoot->transform().localPosition = engine::Camera::main()->ScreenToWorldPoint(UISystem::ScreenCentre(*a));
  Button* inWorld = MakeButton("World", {0, 0}, {300, 300}, &worldRoot->transform());

  UISystem::Click(*a);
  engine.Step();
  EXPECT_EQ(Events(), "A.down A.up A.click");

  // With A's canvas out of the way the world button is reached, through the camera.
  canvasObject->SetActive(false);
  events.clear();
  UISystem::Click(*inWorld);
  engine.Step();
  EXPECT_EQ(Events(), "World.down World.up World.click");
  canvasObject->SetActive(true);

  // A second screen canvas with a higher order covers the first.
  engine::GameObject* top = engine::GameObject::Create("TopCanvas");
  // The click below aims at A again, and Top answers because its canvas has the higher order.
  top->AddComponent<engine::Canvas>()->sortingOrder = 10;
  MakeButton("Top", {-300, 0}, {160, 80}, &top->transform());
  events.clear();
  UISystem::Click(*a);
  engine.Step();
  EXPECT_EQ(Events(), "Top.down Top.up Top.click");
}

// A world canvas (a hero's bar, a floating label) is laid out when it is drawn or hit-tested, not
// on every headless frame; a press still finds its control where it stands now.
TEST_F(ButtonRoutingTest, AWorldCanvasIsLaidOutForAPressNotForEveryFrame) {
  MakeCamera();
  canvasObject->SetActive(false);
  engine::GameObject* worldRoot = engine::GameObject::Create("WorldCanvas");
  auto* worldCanvas = worldRoot->AddComponent<engine::Canvas>(engine::CanvasMode::World);
  Button* inWorld = MakeButton("World", {0, 0}, {100, 100}, &worldRoot->transform());
  engine.Step();
  const uint64_t before = worldCanvas->layoutCount();
  // Moving the button makes its old layout stale, but the three frames that follow must not bring
  // it up to date.
  inWorld->transform().localPosition = {300, 0};  // three world units to the right
  engine.StepFrames(3);
  EXPECT_EQ(worldCanvas->layoutCount(), before) << "no draw and no press: nothing to lay out for";
  // A hundred canvas units are one world unit, so 300 / 100 = 3. The point comes from the camera
  // alone, so the press has to find the button in its new place by itself.
  const Vector2 at = engine::Camera::main()->WorldToScreenPoint(Vector3{3, 0, 0});
  UISystem::PressAt(at);
  UISystem::ReleaseAt(at);
  engine.Step();
  EXPECT_EQ(Events(), "World.down World.up World.click");
  // The press and the release share a single layout.
  EXPECT_EQ(worldCanvas->layoutCount(), before + 1);
}

TEST_F(ButtonRoutingTest, FindButtonSeesActiveButtonsOnly) {
  EXPECT_EQ(UISystem::FindButton("A"), a);
  a->gameObject()->SetActive(false);
  EXPECT_EQ(UISystem::FindButton("A"), nullptr);
  EXPECT_EQ(UISystem::FindButton("nobody"), nullptr);
}

TEST_F(ButtonRoutingTest, PressedLookTintsTheImageAndComesBack) {
  auto* img = a->GetComponent<engine::Image>();
  img->color = {1, 0.5f, 1, 1};
  UISystem::Press(*a);
  engine.Step();
  EXPECT_TRUE(a->isPressed());
  // The pressed tint multiplies the image's own colour: 1 * 0.78 = 0.78 and 0.5 * 0.78 = 0.39,
  // with alpha left at 1. The color field itself is not changed, which is why releasing can bring
  // it back.
  EXPECT_EQ(img->drawColor(), (Color{0.78f, 0.39f, 0.78f, 1}));
  UISystem::Release(*a);
  engine.Step();
  EXPECT_EQ(img->drawColor(), img->color);
  a->interactable = false;
  engine.Step();
  EXPECT_EQ(img->drawColor().a, 0.5f);
}

TEST_F(ButtonRoutingTest, PointerOnControlTellsWorldTapsFromButtonPresses) {
  UISystem::Press(*a);
  // Pointer 1 goes down where no control lies, while pointer 0 holds A, so the answer has to be
  // kept for each pointer.
  UISystem::PressAt({640, 700}, 1);
  engine.Step();
  EXPECT_TRUE(ui().PointerOnControl(0));
  EXPECT_FALSE(ui().PointerOnControl(1));
}

}  // namespace
}  // namespace enginetest
