// Window events into input state: keys, the mouse as pointer 0, fingers as pointers 1 and up
// in drawable pixels, typed text, and the ordered pointer events the interface routes.
#include <cstring>

#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/input/SdlEventPump.hpp"

namespace enginetest {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::PointerEvent;
using engine::SdlEventPump;
using engine::Vector2;

// A window of 640 x 360 points drawn at 1280 x 720 pixels, as on a high-density screen.
constexpr SdlEventPump::Surface kDense{640, 360, 1280, 720};

// SDL_Event is a union whose type field tells which member is valid, so each of these helpers
// fills only the member that belongs to the types it is called with.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}
// Positions are in window points. The which value names the mouse; SDL sets it to
// SDL_TOUCH_MOUSEID on mouse events that it makes from touches.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}
SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// Finger positions are fractions of the window from 0 to 1, unlike the mouse's points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class SdlEventPumpTest : public ::testing::Test {
 protected:
  // Input is shared static state, so it is cleared before and after each test; a key or pointer
  // left down would otherwise leak into the next one.
  SdlEventPumpTest() { Input::Reset(); }
  ~SdlEventPumpTest() override { Input::Reset(); }
  void Feed(const SDL_Event& e) { pump.Feed(e, kDense); }
  // Gives nullptr when no pointer has that id. The address is that of an entry in Input's own
  // list, so look it up again after each BeginFrame.
  const engine::Pointer* PointerOf(int id) {
    for (const auto& p : Input::pointers()) {
      if (p.id == id) return &p;
    }
    return nullptr;
  }
  SdlEventPump pump;
};

// Several keys may share a code, as the keypad's Enter gives Return. A key without a mapping, such
// as F1 here, gives None.
TEST_F(SdlEventPumpTest, KeysMapToKeyCodes) {
  struct Case {
    SDL_Keycode sym;
    KeyCode key;
  } cases[] = {
      {SDLK_a, KeyCode::A},          {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},
      {SDLK_9, KeyCode::Alpha9},     {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_KP_ENTER, KeyCode::Return},
      {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_F11, KeyCode::F11}, {SDLK_F1, KeyCode::None},
      {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_AC_BACK, KeyCode::Back},
  };
  for (const Case& c : cases) EXPECT_EQ(SdlEventPump::MapKey(c.sym), c.key) << c.sym;
}

TEST_F(SdlEventPumpTest, KeyRepeatsAreNotNewPresses) {
  Feed(Key(SDL_KEYDOWN, SDLK_SPACE));
  // Fed events show in the key queries only after BeginFrame, and a down or up lasts for that one
  // frame.
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  Feed(Key(SDL_KEYDOWN, SDLK_SPACE, 1));
  Feed(Key(SDL_KEYUP, SDLK_SPACE, 1));  // a repeat flag on an up is ignored too
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  Feed(Key(SDL_KEYUP, SDLK_SPACE));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(SdlEventPumpTest, LeftMouseIsPointerZeroInDrawablePixels) {
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // a touch's copy
  Input::BeginFrame();
  EXPECT_EQ(PointerOf(0), nullptr);
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
  Feed(Motion(110, 60));
  Input::BeginFrame();
  ASSERT_NE(PointerOf(0), nullptr);
  EXPECT_TRUE(PointerOf(0)->pressed);
  // The pointer holds the latest position, (110, 60) doubled, while the Down event below keeps the
  // place of the press, (100, 50) doubled.
  EXPECT_EQ(PointerOf(0)->position, (Vector2{220, 120}));
  const auto& events = Input::pointerEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, PointerEvent::Kind::Down);
  EXPECT_EQ(events[0].position, (Vector2{200, 100}));
  EXPECT_EQ(events[1].kind, PointerEvent::Kind::Move);
}

TEST_F(SdlEventPumpTest, TheWheelIsTheMousesTurnWhereTheMouseStandsInNotchesAwayFromTheUser) {
  struct Case {
    int y;
    Uint32 direction;
    float notches;
  } cases[] = {{2, SDL_MOUSEWHEEL_NORMAL, 2}, {-1, SDL_MOUSEWHEEL_NORMAL, -1}, {3, SDL_MOUSEWHEEL_FLIPPED, -3}};
  // A flipped wheel reports its turn with the opposite sign, so 3 becomes -3. Each round expects
  // exactly one event because BeginFrame drops those of the frame before.
  for (const Case& c : cases) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = c.y;
    e.wheel.direction = c.direction;
    e.wheel.mouseX = 100;
    e.wheel.mouseY = 40;
    Feed(e);
    Input::BeginFrame();
    const auto& events = Input::pointerEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, PointerEvent::Kind::Wheel);
    EXPECT_EQ(events[0].id, 0);
    EXPECT_EQ(events[0].position, (Vector2{200, 80}));
    EXPECT_EQ(events[0].wheel, c.notches);
  }
  SDL_Event sideways{};
  sideways.type = SDL_MOUSEWHEEL;
  sideways.wheel.x = 1;
  Feed(sideways);
  Input::BeginFrame();
  EXPECT_TRUE(Input::pointerEvents().empty()) << "a sideways turn scrolls nothing";
}

// Id 0 belongs to the mouse, so the first finger gets 1 and the second 2. Lifting finger 77 frees
// 1 for finger 79, while finger 78 keeps 2. Positions scale by the drawable size: (0.25, 0.75)
// becomes (320, 540).
TEST_F(SdlEventPumpTest, FingersTakeTheLowestFreePointerIds) {
  Feed(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
  Feed(Finger(SDL_FINGERDOWN, 78, 0.25f, 0.75f));
  Input::BeginFrame();
  ASSERT_NE(PointerOf(1), nullptr);
  ASSERT_NE(PointerOf(2), nullptr);
  EXPECT_EQ(PointerOf(1)->position, (Vector2{640, 360}));
  EXPECT_EQ(PointerOf(2)->position, (Vector2{320, 540}));
  Feed(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  Feed(Finger(SDL_FINGERDOWN, 79, 0.1f, 0.1f));  // reuses the freed id 1
  Feed(Finger(SDL_FINGERMOTION, 78, 0.5f, 0.75f));
  Input::BeginFrame();
  const auto& events = Input::pointerEvents();
  ASSERT_EQ(events.size(), 3u);
  // Id 1 occurs twice in this frame for two different fingers. The Up must come before the Down,
  // or the new press would look like a repeat of the old one.
  EXPECT_EQ(events[0].id, 1);
  EXPECT_EQ(events[0].kind, PointerEvent::Kind::Up);
  EXPECT_EQ(events[1].id, 1);
  EXPECT_EQ(events[1].kind, PointerEvent::Kind::Down);
  EXPECT_EQ(events[1].position, (Vector2{128, 72}));
  EXPECT_EQ(events[2].id, 2);
  EXPECT_EQ(PointerOf(2)->position, (Vector2{640, 540}));
}

TEST_F(SdlEventPumpTest, TypedTextReachesTheFrame) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // A two-byte UTF-8 character and a plain letter, which must pass through byte for byte. The
  // letter t is no hex digit, so it ends the escape before it.
  std::strcpy(e.text.text, "\xC3\xA9t");
  Feed(e);
  Input::BeginFrame();
  EXPECT_EQ(Input::textTyped(), "\xC3\xA9t");
  Input::BeginFrame();
  EXPECT_EQ(Input::textTyped(), "");
}

// This test does not use the fixture, so it resets Input itself at both ends.
TEST(PointerEvents, KeepTheOrderOfOneFrameAndSkipRepeatedDowns) {
  Input::Reset();
  Input::QueuePointer(3, {1, 1}, true);
  Input::QueuePointer(4, {2, 2}, true);
  Input::QueuePointer(3, {5, 5}, true);  // already down: only a move
  Input::QueuePointer(3, {6, 6}, false);
  Input::BeginFrame();
  const auto& e = Input::pointerEvents();
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].id, 3);
  EXPECT_EQ(e[1].id, 4);
  EXPECT_EQ(e[2].kind, PointerEvent::Kind::Move);
  EXPECT_EQ(e[3].kind, PointerEvent::Kind::Up);
  Input::BeginFrame();
  EXPECT_TRUE(Input::pointerEvents().empty());
  Input::Reset();
}

}  // namespace
}  // namespace enginetest
