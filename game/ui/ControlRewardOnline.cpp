/*
 * Plays a row's pop-in at its recorded `scale`, and puts that scale back on disable so an
 * interrupted pop leaves no trace.
 */
#include "game/ui/ControlRewardOnline.hpp"

#include "engine/core/GameObject.hpp"
#include "game/ui/MenuMotion.hpp"

namespace game {

namespace {
constexpr motion::PopIn kRowPop{0.7f, 0.05f, 8, 2};
}  // namespace

void ControlRewardOnline::OnSpawn() {
  StopRoutine(anim_);
  anim_ = StartRoutine(motion::Pop(transform(), {scale, scale, scale}, kRowPop));
}

void ControlRewardOnline::OnDisable() { transform().localScale = {scale, scale, scale}; }

}  // namespace game
