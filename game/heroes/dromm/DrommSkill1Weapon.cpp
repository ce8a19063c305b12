/*
 * Lets RangeWeapon deal the hit first, then adds the same amount to the struck hero's mark; a hero
 * felled by that hit gets none, since On() rejects the dead.
 */
#include "game/heroes/dromm/DrommSkill1Weapon.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/heroes/dromm/DrommImprint.hpp"

namespace game {

void DrommSkill1Weapon::DealDamage(int damageValue) {
  RangeWeapon::DealDamage(damageValue);
  if (enemy == nullptr) return;
  const auto* hero = enemy->gameObject()->GetComponent<PlayerAnim>();
  if (hero == nullptr) return;
  // Only the struck hero's mark is charged.
  if (DrommImprint* mark = DrommImprint::On(*hero)) mark->damage += damageValue;
}

}  // namespace game
