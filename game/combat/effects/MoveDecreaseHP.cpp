#include "game/combat/effects/MoveDecreaseHP.hpp"

namespace game {

void MoveDecreaseHP::OnSpawn() {
  PooledEffect::OnSpawn();
  StopRoutine(endRoutine_);
  endRoutine_ = StartRoutine(Rise());
}

engine::Routine MoveDecreaseHP::Rise() {
  float speed = startSpeed;
  for (int i = 0; i < kFrames; ++i) {
    engine::Vector3 p = transform().position();
    p.y += speed;
    transform().SetPosition(p);
    speed *= kSlowdown;
    co_await engine::NextFrame{};
  }
  OnDespawn();
}

}  // namespace game
