#include "game/heroes/selvane/SelvaneSkill3.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/core/pool/SpawnPool.hpp"
#include "game/heroes/selvane/SelvaneAnim.hpp"

namespace game {

void SelvaneSkill3::OnSpawn(SelvaneAnim& hero, engine::Vector3 position) {
  OnSpawn();
  transform().SetPosition(position);
  selvane = &hero;
  moveLeft = hero.isLeft;
  // The fourth rate of her row: the waves share the imprint's rate.
  if (weapon != nullptr) weapon->damage = hero.CountDamageSkill(3);
  transform().localScale = {moveLeft ? -scale : scale, scale, scale};
  if (weapon != nullptr) {
    weapon->gameObject()->layer = hero.IsUserHero() ? Weapon::kPlayerWeaponLayer : Weapon::kEnemyWeaponLayer;
    weapon->lane = hero.lane;
  }
  lane = hero.lane;
  StartRoutine(OnMove());
}

void SelvaneSkill3::OnDespawn() {
  PoolPrefab::OnDespawn();
  if (SpawnPool* pool = owningPool(); pool != nullptr && gameObject()->activeSelf()) pool->Despawn(this);
}

engine::Routine SelvaneSkill3::OnMove() {
  // A fixed step a frame: the count of moves never depends on the frame time. A pause holds the
  // wave where it is, as it holds the whole battlefield.
  float d = 0;
  for (;;) {
    if (d > maxRange) {
      OnDespawn();
      co_return;
    }
    d += speed;
    engine::Vector3 p = transform().position();
    p.x += moveLeft ? -speed : speed;
    transform().SetPosition(p);
    co_await engine::NextFrame{};
  }
}

}  // namespace game
