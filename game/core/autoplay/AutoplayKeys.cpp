#include "game/core/autoplay/AutoplayKeys.hpp"

#include <iterator>

#include "game/combat/PlayerAnim.hpp"
#include "game/combat/input/GetInput.hpp"

namespace game {

namespace {

using engine::Input;
using engine::KeyCode;

static_assert(std::size(AutoplayKeys::kButtonKeys) == GetInput::kButtonCount);

}  // namespace

void AutoplayKeys::Play(const AutoplayIntent& intent, const PlayerAnim& hero, const GetInput* controls) {
  if (tapped_ != KeyCode::None) {
    Input::QueueKey(tapped_, false);
    tapped_ = KeyCode::None;
  }
  const KeyCode wantX = intent.x < 0   ? KeyCode::LeftArrow
                        : intent.x > 0 ? KeyCode::RightArrow
                                       : KeyCode::None;
  const KeyCode wantY = intent.y > 0 ? KeyCode::UpArrow : intent.y < 0 ? KeyCode::DownArrow : KeyCode::None;
  // An arrow the hero should no longer follow goes up first, so it stops where it is.
  if (heldX_ != KeyCode::None && heldX_ != wantX) return Release(heldX_);
  if (heldY_ != KeyCode::None && heldY_ != wantY) return Release(heldY_);
  if (intent.button >= 0 && intent.button < GetInput::kButtonCount) {
    tapped_ = kButtonKeys[intent.button];
    Input::QueueKey(tapped_, true);
    return;
  }
  // While its feet are locked, an arrow pressed now would walk nothing.
  if (hero.lockedMove) return;
  if (wantX != KeyCode::None && !Walking(wantX, controls)) return Press(heldX_, wantX);
  if (wantY != KeyCode::None && !Walking(wantY, controls)) return Press(heldY_, wantY);
}

bool AutoplayKeys::Walking(KeyCode arrow, const GetInput* controls) const {
  if (arrow != heldX_ && arrow != heldY_) return false;
  if (controls == nullptr) return true;
  switch (arrow) {
    case KeyCode::LeftArrow:
      return controls->isLeft;
    case KeyCode::RightArrow:
      return controls->isRight;
    case KeyCode::UpArrow:
      return controls->isUp;
    case KeyCode::DownArrow:
      return controls->isDown;
    default:
      return false;
  }
}

void AutoplayKeys::Press(KeyCode& held, KeyCode arrow) {
  // A held arrow that no longer walks is lifted and pressed again in the same frame: the
  // controls see it go down.
  if (held == arrow) Input::QueueKey(arrow, false);
  Input::QueueKey(arrow, true);
  held = arrow;
}

void AutoplayKeys::Release(KeyCode& held) {
  Input::QueueKey(held, false);
  held = KeyCode::None;
}

void AutoplayKeys::LetGo() {
  for (KeyCode* key : {&heldX_, &heldY_, &tapped_}) {
    if (*key != KeyCode::None) Release(*key);
  }
}

}  // namespace game
