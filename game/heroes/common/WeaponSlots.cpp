/*
 * Keeps a hero's weapons on his side and in his lane, and reports whether a hit box is on. Each
 * function accepts a null weapon, so a slot may be empty.
 */
#include "game/heroes/common/WeaponSlots.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/Weapon.hpp"

namespace game::weaponslots {

void TakeSide(Weapon* weapon, int layer) {
  if (weapon != nullptr) weapon->gameObject()->layer = layer;
}

void CopyLane(Weapon* weapon, int lane, std::vector<engine::Collider2D*>& overlaps) {
  if (weapon == nullptr) return;
  weapon->lane = lane;
  auto* area = dynamic_cast<MeleeWeapon*>(weapon);
  const auto* trigger = weapon->GetComponent<engine::Collider2D>();
  if (area == nullptr || trigger == nullptr || !trigger->enabled()) return;
  trigger->OverlapCollider(overlaps);
  // Emptied before the refill, or targets taken under the older lane would stay in the list.
  area->enemys.clear();
  for (engine::Collider2D* other : overlaps) area->OnTriggerEnter2D(*other);
}

bool Shown(const Weapon* weapon) {
  if (weapon == nullptr) return false;
  const auto* box = weapon->GetComponent<engine::Collider2D>();
  return box != nullptr && box->enabled();
}

}  // namespace game::weaponslots
