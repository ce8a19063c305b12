/*
 * Starts a pooled particle burst at a random height and books its end, after the particle system's
 * duration or a set `time`.
 */
#include "game/combat/effects/ControlEffect.hpp"

#include "engine/core/Random.hpp"

namespace game {

namespace {
void PlayAtRandomHeight(PoolPrefab& self, engine::ParticleSystem* particle) {
  if (particle != nullptr) particle->Play();
  float y = engine::Random::Range(ControlEffect::kMinHeight, ControlEffect::kMaxHeight);
  self.transform().localPosition = {0, y, 0};
}
}  // namespace

void ControlEffect::OnSpawn() {
  PooledEffect::OnSpawn();
  PlayAtRandomHeight(*this, particle);
  // An object reused early may still run its last end routine, which would cut the new burst
  // short.
  StopRoutine(endRoutine_);
  endRoutine_ = StartRoutine(EndAfter(particle != nullptr ? particle->duration : 0.0f));
}

void ControlEffectUI::OnSpawn() {
  PooledEffect::OnSpawn();
  PlayAtRandomHeight(*this, particle);
  StopRoutine(endRoutine_);
  endRoutine_ = StartRoutine(EndAfter(time));
}

}  // namespace game
