/*
 * Slides the hero forward while isMoveAttack is set, and clears that flag once the base class has
 * handled a death, knock-back, tie or stun.
 */
#include "game/combat/MeleePlayer.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace game {

namespace {
// The lunge covers a quarter of the walk speed.
constexpr float kLungeDivisor = 4.0f;
}  // namespace

void MeleePlayer::Update() {
  // Runs first because it refreshes isLeft, which the slide's direction depends on.
  PlayerAnim::Update();
  if (!isMoveAttack) return;
  const float direction = isLeft ? -1.0f : 1.0f;
  engine::Vector3 p = transform().localPosition;
  // At speed 4, a frame of 0.02 s moves the hero 0.02.
  p.x += direction * speed * engine::Time::deltaTime / kLungeDivisor;
  transform().localPosition = p;
}

void MeleePlayer::Die() {
  PlayerAnim::Die();
  isMoveAttack = false;
}

void MeleePlayer::KnockBack() {
  PlayerAnim::KnockBack();
  isMoveAttack = false;
}

void MeleePlayer::Tied(float time) {
  PlayerAnim::Tied(time);
  isMoveAttack = false;
}

void MeleePlayer::Stun(float time) {
  PlayerAnim::Stun(time);
  isMoveAttack = false;
}

}  // namespace game
