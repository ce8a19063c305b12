#include "game/heroes/dromm/DrommAtkWeapon.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/data/Tags.hpp"

namespace game {

DrommAtkWeapon::DrommAtkWeapon() {
  enemys.reserve(8);
  colliders_.reserve(8);
  walk_.reserve(8);
  walkColliders_.reserve(8);
  struck_.reserve(8);
}

int DrommAtkWeapon::AmountFor(const PlayerAnim& target, int damage) {
  if (target.maxHP <= 0) return damage;
  const double share = static_cast<double>(target.hp) / static_cast<double>(target.maxHP);
  if (share > static_cast<double>(kLowHealthShare)) return damage;
  return engine::Round(static_cast<float>(damage) * kLowHealthFactor);
}

void DrommAtkWeapon::OnTriggerEnter2D(engine::Collider2D& other) {
  // Off its two layers the blade takes nothing.
  const std::string_view otherwise = gameObject()->layer == kEnemyWeaponLayer ? Tags::player : std::string_view{};
  if (!Accepts(other, otherwise)) return;
  auto* hero = other.gameObject()->GetComponentInParent<PlayerAnim>();
  if (hero == nullptr) return;
  enemys.push_back(hero);
  colliders_.push_back(&other);
}

void DrommAtkWeapon::OnTriggerExit2D(engine::Collider2D& other) {
  const auto it = std::find(colliders_.begin(), colliders_.end(), &other);
  if (it == colliders_.end()) return;
  const auto index = it - colliders_.begin();
  colliders_.erase(it);
  enemys.erase(enemys.begin() + index);
}

void DrommAtkWeapon::OnDisable() {
  enemys.clear();
  colliders_.clear();
}

void DrommAtkWeapon::DealDamage(int damage) {
  Weapon::DealDamage(damage);
  // A hit may change the list (a death hides a hurtbox): the strike walks a copy.
  walk_.assign(enemys.begin(), enemys.end());
  walkColliders_.assign(colliders_.begin(), colliders_.end());
  struck_.clear();
  const engine::Vector3 origin = Origin();
  for (std::size_t i = 0; i < walk_.size(); ++i) {
    PlayerAnim* hero = walk_[i];
    const engine::Collider2D* box = walkColliders_[i];
    // A hidden or switched-off hurtbox is not struck, nor a dead hero, nor one struck already by
    // this strike through its other hurtbox.
    if (!box->enabled() || !box->gameObject()->activeInHierarchy() || hero->isDie) continue;
    if (std::find(struck_.begin(), struck_.end(), hero) != struck_.end()) continue;
    struck_.push_back(hero);
    hero->ReceiveDamage(AmountFor(*hero, damage), efx, timeEfx, rateSlow, origin, false, false, nullptr);
  }
  walk_.clear();
  walkColliders_.clear();
}

}  // namespace game
