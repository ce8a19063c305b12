// The back key: Escape on the desktop, a phone's back button. It acts on the page on top as that
// page's own BACK (or close) control does: it closes a menu page or popup, pauses a match and
// goes on with a paused one; on a page that must be answered (a match's end, the versus intro, a
// reward on offer) and on the hub's home it does nothing.
//
// A page says so with a BackControl on its root object. The page on top is the one nested
// deepest (a popup within its screen), else the one drawn last (a page laid over another).
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class BackControl final : public engine::Component {
 public:
  // The page's BACK, pressed by the key while the page is on top and the control shown; null: the
  // key does nothing while this page is on top.
  engine::Button* button = nullptr;

  BackControl();
  ~BackControl() override;
  BackControl(const BackControl&) = delete;
  BackControl& operator=(const BackControl&) = delete;

  // Acts on the page on top: presses its control when that takes presses. True when one was
  // pressed.
  static bool PressTop();
  // The page the key acts on now, or null.
  [[nodiscard]] static BackControl* Top();
  // Whether the key reads as pressed this frame.
  [[nodiscard]] static bool KeyDown();

 private:
  // Shown, with its control shown when it has one.
  [[nodiscard]] bool Up() const;
};

// Puts a BackControl on `page` pressing `button` (null: none, the page must be answered).
engine::Button* BackOf(engine::GameObject& page, engine::Button* button);

}  // namespace game
