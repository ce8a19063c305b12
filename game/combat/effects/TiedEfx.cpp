/*
 * Resets a reused tie visual to full size and alpha, then fades it step by step.
 */
#include "game/combat/effects/TiedEfx.hpp"

namespace game {

void TiedEfx::OnSpawn() {
  PooledEffect::OnSpawn();
  if (renderer != nullptr) renderer->color = engine::Color{1, 1, 1, 1};
  transform().localScale = {kLength, 1, 1};
  transform().localRotation = 90;
  transform().localPosition = {0, 0, 0};
  StopRoutine(endRoutine_);
  endRoutine_ = StartRoutine(Fade());
}

engine::Routine TiedEfx::Fade() {
  // After eight steps the y scale is 1 - 8 x 0.0375 = 0.7 and the alpha 0.2.
  for (int i = 0; i < kSteps; ++i) {
    transform().localScale.y -= kShrinkPerStep;
    if (renderer != nullptr) renderer->color.a -= kFadePerStep;
    co_await engine::WaitSeconds{kStepSeconds};
  }
  OnDespawn();
}

}  // namespace game
