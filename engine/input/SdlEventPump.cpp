// SDL event translation for the engine's input queue.
#include "engine/input/SdlEventPump.hpp"

namespace engine {

namespace {
// Each axis gets its own pixels-per-point factor: a 1280-point window drawn 2560 pixels wide has
// factor 2, so x = 100 becomes 200. A window size of zero falls back to factor 1 instead of
// dividing by zero.
Vector2 Scaled(int x, int y, const SdlEventPump::Surface& s) {
  float sx = s.windowWidth > 0 ? static_cast<float>(s.pixelWidth) / static_cast<float>(s.windowWidth) : 1.0f;
  float sy = s.windowHeight > 0 ? static_cast<float>(s.pixelHeight) / static_cast<float>(s.windowHeight) : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}
// SDL gives finger positions as fractions of the window, so the pixel size alone is enough: x =
// 0.5 on a 1280-pixel surface gives 640.
Vector2 FingerPixels(float x, float y, const SdlEventPump::Surface& s) {
  return {x * static_cast<float>(s.pixelWidth), y * static_cast<float>(s.pixelHeight)};
}
}  // namespace

KeyCode SdlEventPump::MapKey(SDL_Keycode key) {
  // The offset arithmetic needs KeyCode to keep its letters contiguous and in alphabetical order:
  // SDLK_c lands on A + 2. The digits below rely on the same from Alpha0.
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  switch (key) {
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_F11: return KeyCode::F11;
    case SDLK_AC_BACK: return KeyCode::Back;
    // Feed queues nothing for None, yet still reports the event as handled.
    default: return KeyCode::None;
  }
}

// Ids are slot index plus one, because 0 belongs to the mouse. A finger that already holds a slot
// keeps its id even when claim is true. With two fingers down, lifting the first frees id 1 for
// the next touch while the other stays 2.
int SdlEventPump::PointerOf(SDL_FingerID finger, bool claim) {
  for (int i = 0; i < kMaxTouches; ++i) {
    if (used_[static_cast<size_t>(i)] && fingers_[static_cast<size_t>(i)] == finger) return i + 1;
  }
  if (!claim) return -1;
  // The lowest free id, so a lone touch is always pointer 1.
  for (int i = 0; i < kMaxTouches; ++i) {
    if (!used_[static_cast<size_t>(i)]) {
      used_[static_cast<size_t>(i)] = true;
      fingers_[static_cast<size_t>(i)] = finger;
      return i + 1;
    }
  }
  return -1;
}

void SdlEventPump::ReleaseFinger(SDL_FingerID finger) {
  for (int i = 0; i < kMaxTouches; ++i) {
    // Only the flag is cleared; the old finger id left behind is harmless because lookups test
    // used_ first.
    if (used_[static_cast<size_t>(i)] && fingers_[static_cast<size_t>(i)] == finger) used_[static_cast<size_t>(i)] = false;
  }
}

bool SdlEventPump::Feed(const SDL_Event& e, const Surface& surface) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat != 0) return true;  // held keys are state, not new presses
      KeyCode k = MapKey(e.key.keysym.sym);
      if (k != KeyCode::None) Input::QueueKey(k, e.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_TEXTINPUT:
      Input::QueueText(e.text.text);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches are read as fingers; SDL's mouse copies of them would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      Input::QueuePointer(0, Scaled(e.button.x, e.button.y, surface), e.type == SDL_MOUSEBUTTONDOWN);
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      Input::QueuePointerMove(0, Scaled(e.motion.x, e.motion.y, surface));
      return true;
    case SDL_MOUSEWHEEL: {
      // A purely horizontal scroll has y == 0 and queues nothing.
      if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) return true;
      // Flipped events carry the opposite sign, so a y of -1 becomes 1 notch.
      const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      Input::QueueWheel(Scaled(e.wheel.mouseX, e.wheel.mouseY, surface), static_cast<float>(notches));
      return true;
    }
    case SDL_FINGERDOWN: {
      // SDL can mirror the mouse as a touch; those events are skipped because the mouse already
      // drives pointer 0.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
      // Only a finger going down may claim a slot. When all are taken the id is -1 and the touch
      // is ignored until it lifts, since motion and release never claim.
      int id = PointerOf(e.tfinger.fingerId, true);
      if (id > 0) Input::QueuePointer(id, FingerPixels(e.tfinger.x, e.tfinger.y, surface), true);
      return true;
    }
    case SDL_FINGERMOTION: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
      int id = PointerOf(e.tfinger.fingerId, false);
      if (id > 0) Input::QueuePointerMove(id, FingerPixels(e.tfinger.x, e.tfinger.y, surface));
      return true;
    }
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
      int id = PointerOf(e.tfinger.fingerId, false);
      if (id > 0) Input::QueuePointer(id, FingerPixels(e.tfinger.x, e.tfinger.y, surface), false);
      // The slot is freed last, because the lookup above needs it to send the release under the id
      // the press used.
      ReleaseFinger(e.tfinger.fingerId);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine
