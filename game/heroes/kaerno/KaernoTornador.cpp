#include "game/heroes/kaerno/KaernoTornador.hpp"

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/kaerno/KaernoAnim.hpp"

namespace game {

void KaernoTornador::OnSpawn() {
  EntityAnim::OnSpawn();
  Idle();
}

void KaernoTornador::OnDespawn() {
  EntityAnim::OnDespawn();
  skillobject::ReturnToSkillPool(*this);
}

void KaernoTornador::Idle() {
  if (anim == nullptr) return;
  anim->state().ClearTracks();
  anim->state().SetAnimation(0, idle, true);
}

void KaernoTornador::OnSpawn(KaernoAnim& hero, engine::Vector3 position) {
  OnSpawn();
  transform().SetPosition(position);
  kaerno = &hero;
  lane = hero.lane;
  if (weapon == nullptr) return;
  weapon->gameObject()->layer = hero.SideLayer();
  weapon->lane = hero.lane;
  // Fixed at the throw: the tornado keeps it whatever the hero does afterwards.
  weapon->damage = hero.CritAmount(hero.CountDamageSkill(0));
}

void KaernoTornador::OnSpawn(KaernoAnim& hero, engine::Vector3 position, bool isLeft) {
  OnSpawn(hero, position);
  moveLeft = isLeft;
  transform().localScale = {moveLeft ? -1.0f : 1.0f, 1, 1};
  Move();
}

engine::Routine KaernoTornador::OnSpawn(KaernoAnim& hero, engine::Vector3 position, float /*time*/) {
  OnSpawn(hero, position);
  // Its lifetime is the designer's; the argument only tells this form from the throw.
  co_await engine::WaitSeconds{timeDespawn};
  OnDespawn();
}

void KaernoTornador::Move() { StartRoutine(OnMove()); }

engine::Routine KaernoTornador::OnMove() {
  // A fixed step a frame: the count of moves never depends on the frame time.
  float d = 0;
  for (;;) {
    if (d > maxRange) {
      OnDespawn();
      co_return;
    }
    d += speed;
    skillobject::MoveBy(transform(), moveLeft ? -speed : speed, 0);
    co_await engine::NextFrame{};
  }
}

}  // namespace game
