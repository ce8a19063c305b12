#include "game/combat/weapon/MeleeWeapon.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/IEntity.hpp"
#include "game/core/data/Tags.hpp"

namespace game {

void MeleeWeapon::OnTriggerEnter2D(engine::Collider2D& other) {
  // Off its two layers an area weapon takes nothing.
  const std::string_view otherwise = gameObject()->layer == kEnemyWeaponLayer ? Tags::player : std::string_view{};
  if (!Accepts(other, otherwise)) return;
  if (ReceiverOf(*other.gameObject()) == nullptr) return;
  enemys.push_back(&other.transform());
}

void MeleeWeapon::OnTriggerExit2D(engine::Collider2D& other) {
  // Whatever side the collider shows now, an entry it made goes with it: a hurtbox that left must
  // not be hit again when its hero comes back.
  auto it = std::find(enemys.begin(), enemys.end(), &other.transform());
  if (it != enemys.end()) enemys.erase(it);
}

void MeleeWeapon::OnDisable() { enemys.clear(); }

void MeleeWeapon::DealDamage(int damage) {
  // A hit deep inside this walk can reach this weapon again (a reflected hit killing its owner,
  // a kit dealing from a death handler); that walk takes a copy of its own.
  std::vector<engine::Transform*> nested;
  std::vector<engine::Transform*>& targets = walking_ ? nested : walk_;
  targets.assign(enemys.begin(), enemys.end());
  const bool outer = !walking_;
  walking_ = true;
  for (engine::Transform* entry : targets) {
    // A hidden hurtbox, a dead or despawned hero, or one that left during this walk.
    if (!entry->gameObject()->activeInHierarchy()) continue;
    if (std::find(enemys.begin(), enemys.end(), entry) == enemys.end()) continue;
    if (IEntity* target = ReceiverOf(*entry->gameObject())) HitReceiver(*target, damage);
  }
  if (outer) {
    walking_ = false;
    walk_.clear();
  }
}

}  // namespace game
