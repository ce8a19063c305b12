// The autoplay bot's hands on the desktop build: the arrow keys held to walk, and A, Q, W, E, R
// and S tapped for the attack, the four skills and the dash.
#pragma once

#include "engine/input/Input.hpp"
#include "game/core/autoplay/AutoplayIntent.hpp"

namespace game {

class GetInput;
class PlayerAnim;

class AutoplayKeys final {
 public:
  // The keys of the match buttons, in button order.
  static constexpr engine::KeyCode kButtonKeys[] = {engine::KeyCode::A, engine::KeyCode::Q,
                                                    engine::KeyCode::W, engine::KeyCode::E,
                                                    engine::KeyCode::R, engine::KeyCode::S};

  // Queues this frame's keys for `intent`. The hero's controls read one key event a frame (the
  // first that applies), so at most one key goes down or up here, besides letting go of the key
  // tapped the frame before, which they do not read. `controls` (may be null) shows whether a
  // held arrow still walks the hero: anything that locks its feet ends the walk, and the arrow
  // is then pressed anew.
  void Play(const AutoplayIntent& intent, const PlayerAnim& hero, const GetInput* controls);
  // Lets go of every key held, all in one frame: meant for when no hero is driven, whose
  // controls would read only the first.
  void LetGo();

 private:
  [[nodiscard]] bool Walking(engine::KeyCode arrow, const GetInput* controls) const;
  static void Press(engine::KeyCode& held, engine::KeyCode arrow);
  static void Release(engine::KeyCode& held);

  engine::KeyCode heldX_ = engine::KeyCode::None;
  engine::KeyCode heldY_ = engine::KeyCode::None;
  engine::KeyCode tapped_ = engine::KeyCode::None;
};

}  // namespace game
