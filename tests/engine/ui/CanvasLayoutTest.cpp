// The canvas lays its tree out again only when something the layout depends on changed, and
// then the change shows in the places it computes; controls' looks follow their state each frame
// all the same, and presses hit where the last layout put things.
#include <functional>
#include <string>

#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/UIFixture.hpp"
#include "engine/ui/UISystem.hpp"

namespace enginetest {
namespace {

using engine::GameObject;

// A list of three rows 40 high, 10 apart, the middle one hidden; a panel anchored to the right
// edge of a frame.
class CanvasLayoutTest : public UITest {
 public:
  CanvasLayoutTest() {
    GameObject* list = Control("List", {-300, 0}, {200, 400});
    layout = list->AddComponent<engine::VerticalLayout>();
    layout->spacing = 10;
    for (int i = 0; i < 3; ++i) rows[i] = Control("Row" + std::to_string(i), {}, {200, 40}, &list->transform());
    // The hidden row takes up no room, so row 2 sits directly below row 0, one row and one gap
    // lower: 40 + 10 = 50.
    rows[1]->SetActive(false);
    GameObject* frame = Control("Frame", {300, 0}, {400, 200});
    anchored = &engine::RectTransform::Ensure(*Control("Side", {}, {50, 50}, &frame->transform()));
    // Both anchors sit at the middle of the frame's right edge, 400 / 2 = 200 from its centre, so
    // the offset of -25 puts the panel at x = 175.
    anchored->SetAnchors({1, 0.5f}, {1, 0.5f});
    anchored->anchoredPosition = {-25, 0};
    button = MakeButton("Press", {0, -250});
    // The first layouts happen here, so the counts the tests take start from a settled canvas.
    engine.StepFrames(2);
  }

  // Up is positive, so a row pushed down the list gets a smaller value.
  [[nodiscard]] float RowY(int i) const { return rows[i]->transform().localPosition.y; }

  engine::VerticalLayout* layout = nullptr;
  GameObject* rows[3] = {};
  engine::RectTransform* anchored = nullptr;
  engine::Button* button = nullptr;
};

TEST_F(CanvasLayoutTest, AFrameWithNothingChangedLaysNothingOut) {
  const uint64_t before = canvas->layoutCount();
  engine.StepFrames(5);
  EXPECT_EQ(canvas->layoutCount(), before);
}

// make changes one thing between frames. check runs after the next frame and gets the height row 2
// had before the change, so it can test the distance moved.
struct Change {
  const char* name;
  std::function<void(CanvasLayoutTest&)> make;
  std::function<void(CanvasLayoutTest&, float lastRowWas)> check;
};

// The distances follow from the list. Showing row 1 adds 40 + 10 = 50 above row 2, and growing row
// 0 from 40 to 90 adds 50 as well. Raising the spacing from 10 to 30 moves row 2 by only 20, since
// the hidden row leaves a single gap above it.
const Change kChanges[] = {
    {"RowShown", [](CanvasLayoutTest& t) { t.rows[1]->SetActive(true); },
     [](CanvasLayoutTest& t, float was) { EXPECT_FLOAT_EQ(t.RowY(2), was - 50); }},
    {"RowResized", [](CanvasLayoutTest& t) { t.rows[0]->GetComponent<engine::RectTransform>()->size.y = 90; },
     [](CanvasLayoutTest& t, float was) { EXPECT_FLOAT_EQ(t.RowY(2), was - 50); }},
    {"SpacingChanged", [](CanvasLayoutTest& t) { t.layout->spacing = 30; },
     [](CanvasLayoutTest& t, float was) { EXPECT_FLOAT_EQ(t.RowY(2), was - 20); }},
    {"LayoutOffAndRowMovedByHand",
     [](CanvasLayoutTest& t) {
       // With the layout left on, the next frame would put the row back in its place in the list
       // and the 123 would be lost.
       t.layout->SetEnabled(false);
       t.rows[2]->transform().localPosition.y = 123;
     },
     [](CanvasLayoutTest& t, float) { EXPECT_FLOAT_EQ(t.RowY(2), 123); }},
    {"RowAdded", [](CanvasLayoutTest& t) { t.Control("Row3", {0, 999}, {200, 40}, &t.layout->transform()); },
     [](CanvasLayoutTest& t, float was) {
       // The new row was made at y = 999, but the list places it one step of 50 below row 2.
       EXPECT_FLOAT_EQ(t.layout->transform().children().back()->localPosition.y, was - 50);
     }},
    {"AnchoredOffsetMoved", [](CanvasLayoutTest& t) { t.anchored->anchoredPosition = {-100, 40}; },
     [](CanvasLayoutTest& t, float) {
       // The anchor lies 200 right of the frame's centre, so 200 - 100 = 100. It is at mid height,
       // so y is the offset alone.
       EXPECT_FLOAT_EQ(t.anchored->transform().localPosition.x, 100);
       EXPECT_FLOAT_EQ(t.anchored->transform().localPosition.y, 40);
     }},
    {"AnchoredFrameResized",
     [](CanvasLayoutTest& t) {
       // Only the frame is changed, not the panel: its right edge moves to 600 / 2 = 300, and the
       // panel follows to 300 - 25 = 275.
       t.anchored->transform().parent()->gameObject()->GetComponent<engine::RectTransform>()->size.x = 600;
     },
     [](CanvasLayoutTest& t, float) { EXPECT_FLOAT_EQ(t.anchored->transform().localPosition.x, 275); }},
};

class CanvasLayoutChange : public CanvasLayoutTest, public testing::WithParamInterface<Change> {};

TEST_P(CanvasLayoutChange, LaysTheCanvasOutOnceAndShows) {
  // Both values must be read before the change is made, as the checks compare against them.
  const float lastRow = RowY(2);
  const uint64_t before = canvas->layoutCount();
  GetParam().make(*this);
  engine.Step();
  // Exactly one layout: none would mean the change went unnoticed. The later frames must then add
  // no more.
  EXPECT_EQ(canvas->layoutCount(), before + 1);
  GetParam().check(*this, lastRow);
  engine.StepFrames(3);
  EXPECT_EQ(canvas->layoutCount(), before + 1) << "laid out again with nothing changed";
}

// These names go into the test names as they are, so a new case needs a name of letters and digits
// without spaces.
INSTANTIATE_TEST_SUITE_P(Changes, CanvasLayoutChange, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// The tint is refreshed in each frame's step, apart from the layout, so the look changes while the
// count stays the same.
TEST_F(CanvasLayoutTest, AButtonsLookFollowsItsStateWithoutALayout) {
  const uint64_t before = canvas->layoutCount();
  auto* image = button->GetComponent<engine::Image>();
  button->interactable = false;
  engine.Step();
  EXPECT_EQ(image->stateTint, button->disabledColor);
  button->interactable = true;
  engine.Step();
  EXPECT_EQ(image->stateTint, button->normalColor);
  EXPECT_EQ(canvas->layoutCount(), before);
}

TEST_F(CanvasLayoutTest, PressesHitWhereTheLastLayoutPutTheControl) {
  // Taken before the move, since the centre is asked for again by the click below and then gives
  // the new place.
  const Vector2 oldCentre = engine::UISystem::ScreenCentre(*button);
  button->transform().localPosition = {400, 250};
  // This frame lays the canvas out with the button in its new place, so the old point no longer
  // hits it.
  engine.Step();
  engine::UISystem::PressAt(oldCentre);
  engine::UISystem::ReleaseAt(oldCentre);
  engine.Step();
  EXPECT_EQ(Events(), "");
  engine::UISystem::Click(*button);
  engine.Step();
  EXPECT_EQ(Events(), "Press.down Press.up Press.click");
}

// Whether a canvas stands on its own follows the tree as it changes: put under another canvas it
// is part of that one, until the outer one is switched off or it is moved out again.
TEST_F(CanvasLayoutTest, ACanvasIsARootUntilPutUnderAnotherOne) {
  GameObject* inner = GameObject::Create("Inner");
  auto* innerCanvas = inner->AddComponent<engine::Canvas>();
  EXPECT_TRUE(innerCanvas->isRootCanvas());
  inner->transform().SetParent(&canvasObject->transform());
  EXPECT_FALSE(innerCanvas->isRootCanvas());
  // Switching off the outer component is enough; its object stays active and the inner canvas
  // stays its child.
  canvas->SetEnabled(false);
  EXPECT_TRUE(innerCanvas->isRootCanvas());
  canvas->SetEnabled(true);
  EXPECT_FALSE(innerCanvas->isRootCanvas());
  inner->transform().SetParent(nullptr);
  EXPECT_TRUE(innerCanvas->isRootCanvas());
  GameObject* holder = Control("Holder", {}, {10, 10});
  GameObject* deep = GameObject::Create("Deep", &holder->transform());
  auto* deepCanvas = deep->AddComponent<engine::Canvas>();
  EXPECT_FALSE(deepCanvas->isRootCanvas());
  // The canvas's own parent does not change here, only the holder's, so the answer must follow the
  // whole chain of ancestors.
  holder->transform().SetParent(nullptr);
  EXPECT_TRUE(deepCanvas->isRootCanvas()) << "an ancestor moved out";
  holder->AddComponent<engine::Canvas>();
  EXPECT_FALSE(deepCanvas->isRootCanvas()) << "a canvas added above";
}

}  // namespace
}  // namespace enginetest
