// The controls beyond the button: joystick axes, list containers, drags, scroll areas, sliders
// and text entry, each driven through real pointer and key events.
#include <cmath>

#include "engine/input/Input.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIFixture.hpp"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Input;
using engine::UISystem;

// Records drags as "begin x,y" and so on, in canvas units.
class DragRecorder final : public engine::Component, public engine::IDragHandler {
 public:
  // Not owned. Write dereferences it unchecked, so each test points it at the fixture's events
  // vector before any drag is sent.
  std::vector<std::string>* log = nullptr;
  void OnBeginDrag(Vector2 p) override { Write("begin", p); }
  void OnDrag(Vector2 p) override { Write("drag", p); }
  void OnEndDrag(Vector2 p) override { Write("end", p); }

 private:
  // Rounds to whole units, so the expected strings don't depend on float noise left by dividing
  // pixels by the canvas scale.
  void Write(const char* what, Vector2 p) {
    log->push_back(std::string(what) + " " + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
                   std::to_string(static_cast<int>(std::lround(p.y))));
  }
};

// At 1920 x 1080 one canvas unit is 1.5 pixels, so the tests also see the canvas scaling.
class ControlsTest : public UITest {
 public:
  ControlsTest() : UITest(1920, 1080) {}
  // In pixels, like every position handed to the pointer calls. An offset given in canvas units
  // has to be multiplied by kScale before it is added.
  static constexpr Vector2 kCentre{960, 540};
  static constexpr float kScale = 1.5f;
};

TEST_F(ControlsTest, JoystickSetsAxesWhileHeldAndZeroesThemOnRelease) {
  GameObject* o = Control("Stick", {-400, -150}, {200, 200});  // reach: 100 units
  auto* stick = o->AddComponent<engine::Joystick>();
  stick->knob = &engine::RectTransform::Ensure(*Control("Knob", {0, 0}, {60, 60}, &o->transform()));
  engine.Step();
  Vector2 centre = UISystem::ScreenCentre(*stick);
  UISystem::PressAt(centre);
  engine.Step();
  EXPECT_TRUE(stick->held());

  struct Case {
    Vector2 offset;  // canvas units from the stick's centre
    Vector2 axes;
  } cases[] = {
      {{0, 0}, {0, 0}},       {{50, 0}, {0.5f, 0}},   {{0, -100}, {0, -1}},
      {{300, 0}, {1, 0}},     {{60, 80}, {0.6f, 0.8f}}, {{200, 200}, {0.7071f, 0.7071f}},
  };
  // The press from above stays down through all the cases. An offset within reach is divided by
  // 100, so {50, 0} gives 0.5. {200, 200} is about 283 long and is shortened along its own
  // direction to 0.7071 on both axes; clamping each axis by itself would give {1, 1}.
  for (const Case& c : cases) {
    UISystem::MoveTo(centre + c.offset * kScale);
    engine.Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), c.axes.x, 1e-3f) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(Input::GetAxis("Vertical"), c.axes.y, 1e-3f) << c.offset.x << "," << c.offset.y;
  }
  // Depends on {200, 200} being the last case: the knob stops at the reach, 100 * 0.7071 on each
  // axis, and not under the pointer.
  EXPECT_NEAR(stick->knob->transform().localPosition.x, 70.71f, 0.01f);
  // Well outside the stick's 200 unit square, so this also checks that the release reaches the
  // control that was pressed and not whatever lies under the pointer.
  UISystem::ReleaseAt(centre + Vector2{500, 500});
  engine.Step();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  EXPECT_EQ(stick->knob->transform().localPosition.x, 0.0f);
}

TEST_F(ControlsTest, JoystickHiddenWhileHeldLetsGoOfTheAxes) {
  auto* stick = Control("Stick", {0, 0}, {200, 200})->AddComponent<engine::Joystick>();
  // 150 pixels are 100 units, the full reach, so the press alone gives an axis of 1 without any
  // move.
  UISystem::PressAt(kCentre + Vector2{150, 0});
  engine.Step();
  ASSERT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  // No Step follows, so the axis has to be zeroed by the deactivation itself. Waiting for the next
  // frame's update would fail the check below.
  stick->gameObject()->SetActive(false);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(ControlsTest, ListContainersOrderActiveChildrenBySiblingIndex) {
  GameObject* list = Control("List", {0, 0}, {200, 400});
  auto* layout = list->AddComponent<engine::VerticalLayout>();
  layout->spacing = 10;
  GameObject* rows[3];
  for (int i = 0; i < 3; ++i) rows[i] = Control("row" + std::to_string(i), {0, 0}, {200, 50}, &list->transform());
  auto ys = [&] {
    engine.Step();
    std::vector<float> out;
    // NAN marks a hidden row. It equals nothing, itself included, so a result with a hidden row
    // has to be checked entry by entry, as is done for the last one below.
    for (GameObject* r : rows) out.push_back(r->activeSelf() ? r->transform().localPosition.y : NAN);
    return out;
  };
  // The list is 400 tall around 0, so its top is at 200. The first row's centre is half a row
  // lower, at 175, and each next one is 50 + 10 further down.
  EXPECT_EQ(ys(), (std::vector<float>{175, 115, 55}));
  rows[2]->transform().SetSiblingIndex(0);
  // Results stay in the order of the rows array, not of the siblings: row2 now has the top place,
  // and row0 and row1 have each moved down one.
  EXPECT_EQ(ys(), (std::vector<float>{115, 55, 175}));
  rows[0]->SetActive(false);
  std::vector<float> after = ys();
  // The order is row2, row0, row1. A hidden row leaves no gap, so row1 moves up from 55 to row0's
  // place at 115.
  EXPECT_EQ(after[1], 115);
  EXPECT_EQ(after[2], 175);

  // Two cells of 100 and a gap of 10 fill the 210 exactly, which puts the cell centres at 105 - 50
  // = 55 on either side of the middle.
  GameObject* grid = Control("Grid", {0, 0}, {210, 210});
  auto* g = grid->AddComponent<engine::GridLayout>();
  g->cellSize = {100, 100};
  g->spacing = 10;
  g->columns = 2;
  GameObject* cells[4];
  // Created at 1 x 1, so the size check below passes only if the grid sets the size of its cells.
  for (int i = 0; i < 4; ++i) cells[i] = Control("cell" + std::to_string(i), {0, 0}, {1, 1}, &grid->transform());
  cells[3]->transform().SetAsFirstSibling();
  engine.Step();
  Vector2 expected[4] = {{55, 55}, {-55, -55}, {55, -55}, {-55, 55}};  // cell3 now leads
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Vector2(cells[i]->transform().localPosition), expected[i]) << "cell" << i;
    EXPECT_EQ(cells[i]->GetComponent<engine::RectTransform>()->size, (Vector2{100, 100}));
  }
}

TEST_F(ControlsTest, DragReportsBeginMoveAndEndInCanvasUnits) {
  GameObject* o = Control("Pad", {0, 0}, {400, 400});
  o->AddComponent<engine::Image>();
  o->AddComponent<DragRecorder>()->log = &events;
  UISystem::PressAt(kCentre);
  engine.Step();
  UISystem::MoveTo(kCentre + Vector2{7.5f, 0});  // under the 10 pixel threshold
  engine.Step();
  EXPECT_EQ(Events(), "");
  // 30 pixels are 20 units. Crossing the threshold reports the begin at the point of the press,
  // 0,0, and the first drag in the same frame.
  UISystem::MoveTo(kCentre + Vector2{30, 0});
  engine.Step();
  EXPECT_EQ(Events(), "begin 0,0 drag 20,0");
  // Move and release are queued for one Step and must both be reported, in order. The release lies
  // further on than the move, so it first gives a drag to its own position, 120 / 1.5 = 80 and 90
  // / 1.5 = 60, and then the end.
  UISystem::MoveTo(kCentre + Vector2{90, 60});
  UISystem::ReleaseAt(kCentre + Vector2{120, 90});
  engine.Step();
  EXPECT_EQ(Events(), "begin 0,0 drag 20,0 drag 60,40 drag 80,60 end 80,60");
}

TEST_F(ControlsTest, ClickAtTheEndOfADragArrivesInTheSameFrame) {
  engine::Button* card = MakeButton("Card", {0, 0}, {400, 400});
  card->gameObject()->AddComponent<DragRecorder>()->log = &events;
  UISystem::Press(*card);
  engine.Step();
  UISystem::MoveTo(kCentre + Vector2{60, 0});
  engine.Step();
  // Drops the down, begin and first drag, so that only what the release frame writes is compared,
  // including its order: up and click come before end.
  events.clear();
  UISystem::ReleaseAt(kCentre + Vector2{60, 0});
  engine.Step();
  EXPECT_EQ(Events(), "Card.up Card.click end 40,0");
}

class ScrollTest : public ControlsTest {
 public:
  ScrollTest() {
    GameObject* view = Control("View", {0, 0}, {300, 200});
    scroll = view->AddComponent<engine::ScrollRect>();
    // 100 is the top edge of the 200 tall view. With the pivot set to the top below, the content's
    // y is the position of its upper edge: 100 at rest, growing as the list scrolls down.
    GameObject* content = Control("Content", {0, 100}, {300, 0}, &view->transform());
    scroll->content = content->GetComponent<engine::RectTransform>();
    scroll->content->pivot = {0.5f, 1};
    auto* list = content->AddComponent<engine::VerticalLayout>();
    list->resizeToContent = true;
    for (int i = 0; i < 6; ++i) rows.push_back(MakeButton("Row" + std::to_string(i), {}, {300, 100}, &content->transform()));
    // Lets the layout run before a test starts: it gives the content its height, 6 * 100 = 600, on
    // which the scroll limits depend.
    engine.Step();
  }
  [[nodiscard]] float contentY() const { return scroll->content->transform().localPosition.y; }
  // Takes screen pixels. The Step after each event puts press, move and release in separate
  // frames.
  void Drag(Vector2 from, Vector2 to) {
    UISystem::PressAt(from);
    engine.Step();
    UISystem::MoveTo(to);
    engine.Step();
    UISystem::ReleaseAt(to);
    engine.Step();
  }
  engine::ScrollRect* scroll;
  std::vector<engine::Button*> rows;
};

TEST_F(ScrollTest, DraggingARowScrollsTheListAndCancelsTheRowsClick) {
  EXPECT_EQ(scroll->content->size.y, 600);
  Vector2 row0 = UISystem::ScreenCentre(*rows[0]);
  Drag(row0, row0 + Vector2{0, 150 * kScale});
  EXPECT_EQ(Events(), "Row0.down Row0.up");
  EXPECT_FLOAT_EQ(contentY(), 250);
}

TEST_F(ScrollTest, ContentIsClampedToTheViewport) {
  Vector2 at = UISystem::ScreenCentre(*scroll);
  // The content can travel 600 - 200 = 400 units from its rest at 100, so a pull of 1000 stops at
  // 500.
  Drag(at, at + Vector2{0, 1000 * kScale});
  EXPECT_FLOAT_EQ(contentY(), 500);  // the last row's bottom on the viewport's bottom
  Drag(at, at - Vector2{0, 1000 * kScale});
  EXPECT_FLOAT_EQ(contentY(), 100);  // the first row's top on the viewport's top
}

TEST_F(ScrollTest, TheWheelScrollsTheListUnderTheMouseWithinItsLimits) {
  scroll->wheelStep = 40;
  struct Turn {
    const char* where;
    float notches;
    float contentY;
  } turns[] = {
      {"view", -2, 180},  // down the list: the content moves up
      {"row", -1, 220},   // over a row (a button of the list) it scrolls all the same
      {"view", 1, 180},
      {"view", -20, 500},  // no further than the last row
      {"view", 30, 100},   // nor above the first
      {"outside", -1, 100},
  };
  // The turns build on each other, each starting where the last one ended. From 100, two notches
  // down add 2 * 40 and give 180; later, 20 notches from 180 would reach 980 and stop at 500.
  for (const Turn& t : turns) {
    // Worked out anew each turn, because row1 moves with the content.
    const Vector2 at = std::string(t.where) == "row"       ? UISystem::ScreenCentre(*rows[1])
                       : std::string(t.where) == "outside" ? kCentre + Vector2{400 * kScale, 0}
                                                           : UISystem::ScreenCentre(*scroll);
    UISystem::WheelAt(at, t.notches);
    engine.Step();
    EXPECT_FLOAT_EQ(contentY(), t.contentY) << t.where << " " << t.notches;
  }
  EXPECT_EQ(Events(), "") << "a wheel turn presses nothing";
}

TEST_F(ScrollTest, TheScrollBarShowsTheShareInViewAndWhereItStands) {
  GameObject* track = Control("Track", {170, 0}, {10, 200});
  scroll->verticalHandle = Control("Handle", {0, 0}, {10, 10}, &track->transform())->GetComponent<engine::RectTransform>();
  engine.Step();
  // 200 of the 600 units show: a third of the track, at its top.
  EXPECT_FLOAT_EQ(scroll->verticalHandle->size.y, 200.0f / 3);
  EXPECT_FLOAT_EQ(scroll->verticalHandle->transform().localPosition.y, 100 - 100.0f / 3);
  UISystem::WheelAt(UISystem::ScreenCentre(*scroll), -20);
  engine.Step();
  EXPECT_FLOAT_EQ(scroll->VerticalPosition(), 1);
  EXPECT_FLOAT_EQ(scroll->verticalHandle->transform().localPosition.y, -100 + 100.0f / 3);
  // A list that fits needs no bar.
  for (std::size_t i = 2; i < rows.size(); ++i) rows[i]->gameObject()->SetActive(false);
  // Two rows of 100 are exactly as tall as the view, so this is the limit case of a list that
  // fits. The bar depends on the content's height, which the layout changes first; two frames are
  // given for both to settle.
  engine.Step();
  engine.Step();
  // The whole track is switched off, not just the handle, and has to come back by itself once a
  // third row makes the list 300 tall.
  EXPECT_FALSE(track->activeSelf());
  rows[2]->gameObject()->SetActive(true);
  engine.Step();
  engine.Step();
  EXPECT_TRUE(track->activeSelf());
  EXPECT_FLOAT_EQ(scroll->verticalHandle->size.y, 200.0f * 200 / 300);
}

TEST_F(ScrollTest, RowsOutsideTheViewportTakeNoPresses) {
  // The centre lies at 100 - 350 = -250, below the view's bottom edge at -100 but still on the
  // screen, so only the clipping by the viewport keeps the press from the row.
  Vector2 row3 = UISystem::ScreenCentre(*rows[3]);  // 250 units below the top, off the view
  UISystem::PressAt(row3);
  UISystem::ReleaseAt(row3);
  engine.Step();
  EXPECT_EQ(Events(), "");
}

TEST_F(ControlsTest, SliderFollowsThePointerAndDrivesItsFill) {
  GameObject* o = Control("Slider", {0, 0}, {400, 40});
  auto* slider = o->AddComponent<engine::Slider>();
  slider->maxValue = 10;
  slider->value = 10;
  slider->fill = Panel("Fill", {0, 0}, {400, 40}, kGreen, &o->transform());
  // The fill covers the whole slider, so it is kept from being a pointer target and the press goes
  // to the slider.
  slider->fill->raycastTarget = false;
  slider->fill->type = engine::ImageType::Filled;
  std::vector<float> heard;
  slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  // The slider spans -200 to 200 units, so -100 is a quarter of the way along: 2.5 of 10.
  UISystem::PressAt(kCentre + Vector2{-100 * kScale, 0});
  engine.Step();
  EXPECT_FLOAT_EQ(slider->value, 2.5f);
  EXPECT_FLOAT_EQ(slider->fill->fillAmount, 0.25f);
  // 600 units right of the centre, past the slider's end, so the value stops at 10. Move and
  // release together must notify the listener just once.
  UISystem::MoveTo(kCentre + Vector2{900, 0});
  UISystem::ReleaseAt(kCentre + Vector2{900, 0});
  engine.Step();
  EXPECT_FLOAT_EQ(slider->value, 10);
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 10}));

  // As a health bar: set by code, clamped, not pressable.
  slider->interactable = false;
  // A plain field takes the 14 as it is; the clamp to 10 happens during the Step.
  slider->value = 14;
  engine.Step();
  EXPECT_FLOAT_EQ(slider->value, 10);
  slider->value = 4;
  // A click in the middle would set 5 and a fill of 0.5, so the 0.4 below shows that it was
  // ignored.
  UISystem::Click(*slider);
  engine.Step();
  EXPECT_FLOAT_EQ(slider->fill->fillAmount, 0.4f);

  // A sliver above the minimum shows at least minFill of the bar; nothing left shows nothing.
  slider->minFill = 0.05f;
  const struct {
    float value, fill;
  } slivers[] = {{0.01f, 0.05f}, {0.5f, 0.05f}, {0.6f, 0.06f}, {4, 0.4f}, {0, 0}, {-3, 0}};
  // 0.01 of 10 is a share of 0.001 and is raised to 0.05, while 0.6 is already above the floor and
  // keeps its 0.06. -3 is clamped to 0 first and so counts as empty.
  for (const auto& s : slivers) {
    slider->value = s.value;
    engine.Step();
    EXPECT_FLOAT_EQ(slider->fill->fillAmount, s.fill) << s.value;
  }
}

TEST_F(ControlsTest, InputFieldTakesTypingWhileFocused) {
  GameObject* o = Control("Name", {0, 200}, {400, 60});
  o->AddComponent<engine::Image>();
  auto* field = o->AddComponent<engine::InputField>();
  field->textComponent = Control("Shown", {0, 0}, {400, 60}, &o->transform())->AddComponent<engine::Text>();
  field->characterLimit = 6;
  std::vector<std::string> changed, ended;
  field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
  field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

  // Text that arrives without focus is dropped and must not turn up once the field is clicked.
  Input::QueueText("ignored");  // not focused yet
  engine.Step();
  EXPECT_EQ(field->text, "");
  UISystem::Click(*field);
  engine.Step();
  ASSERT_TRUE(field->isFocused());
  // The limit counts characters, not bytes: the six that are kept take seven bytes. A hex escape
  // runs on through any hex digits after it, so the letter following \xA9 must not be one of a to
  // f.
  Input::QueueText("h\xC3\xA9llo!?");  // "héllo!?", one over the limit
  engine.Step();
  EXPECT_EQ(field->text, "h\xC3\xA9llo!");
  // Sends the key down and up in separate frames, so that each call counts as a new press.
  auto backspace = [&] {
    Input::QueueKey(engine::KeyCode::Backspace, true);
    engine.Step();
    Input::QueueKey(engine::KeyCode::Backspace, false);
    engine.Step();
  };
  for (int i = 0; i < 4; ++i) backspace();
  EXPECT_EQ(field->text, "h\xC3\xA9");
  backspace();
  EXPECT_EQ(field->text, "h");  // the two bytes of é went together
  // One for the typed text, which counts once however many characters it brings, and one for each
  // of the five backspaces.
  EXPECT_EQ(changed.size(), 6u);
  // The caret is added only to the shown text while the field has focus; it never enters
  // field->text.
  EXPECT_EQ(field->textComponent->text, "h|");
  Input::QueueKey(engine::KeyCode::Return, true);
  engine.Step();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"h"}));
  EXPECT_EQ(field->textComponent->text, "h");

  // A press elsewhere also ends the edit.
  UISystem::Click(*field);
  engine.Step();
  UISystem::PressAt({10, 10});
  engine.Step();
  EXPECT_FALSE(field->isFocused());
  // Nothing was typed in this second edit, and its end is reported all the same.
  EXPECT_EQ(ended.size(), 2u);
}

}  // namespace
}  // namespace enginetest
