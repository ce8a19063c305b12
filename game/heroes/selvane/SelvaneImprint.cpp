#include "game/heroes/selvane/SelvaneImprint.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/selvane/SelvaneSkill4Anim.hpp"

namespace game {

namespace {
constexpr int kMarksPerSide = 2;

void ShowAll(std::array<engine::GameObject*, 2>& marks, bool value) {
  for (engine::GameObject* mark : marks) {
    if (mark != nullptr) mark->SetActive(value);
  }
}
}  // namespace

void SelvaneImprint::OnSpawn() {
  PoolPrefab::OnSpawn();
  hero_ = nullptr;
  leftLit_ = 0;
  rightLit_ = 0;
  ShowAll(leftMarks, false);
  ShowAll(rightMarks, false);
  // A reused imprint may have been enlarged on a hero facing right in its last life.
  transform().localScale = {scale, scale, scale};
  StartRoutine(DespawnByTime());
}

void SelvaneImprint::OnSpawn(PlayerAnim& parent) {
  OnSpawn();
  hero_ = &parent;
  if (parent.transform().localScale.x < 0) transform().localScale = {facingRightScale, facingRightScale, facingRightScale};
  parent.selvaneImprint = this;
}

void SelvaneImprint::Place(PlayerAnim& hero) {
  hero_ = &hero;
  transform().SetParent(&hero.transform());
  hero.selvaneImprint = this;
}

engine::Routine SelvaneImprint::DespawnByTime() {
  co_await engine::WaitSeconds{lifeTime};
  OnDespawn();
}

void SelvaneImprint::SpawnLeft() { Light(leftMarks, leftLit_); }

void SelvaneImprint::SpawnRight() { Light(rightMarks, rightLit_); }

bool SelvaneImprint::Check() const { return leftLit_ == kMarksPerSide && rightLit_ == kMarksPerSide; }

void SelvaneImprint::Light(std::array<engine::GameObject*, 2>& marks, int& lit) {
  if (lit >= kMarksPerSide) return;
  if (engine::GameObject* mark = marks[static_cast<std::size_t>(lit)]) mark->SetActive(true);
  ++lit;
  if (Check()) Burst();
}

void SelvaneImprint::Burst() {
  if (healZone != nullptr && SkillPool::pool != nullptr) {
    if (auto* zone = SkillPool::pool->SpawnAs<SelvaneSkill4Anim>(*healZone)) {
      // The zone heals the side that struck: the user's when the marked hero is a computer one.
      const bool markedEnemy = hero_ != nullptr && hero_->gameObject()->tag == Tags::enemy;
      zone->gameObject()->tag.assign(markedEnemy ? Tags::selvane_skill4_player : Tags::selvane_skill4_enemy);
      zone->gameObject()->layer = Weapon::OwnSideLayer(markedEnemy);
      zone->OnSpawn(transform().position());
    }
  }
  OnDespawn();
}

void SelvaneImprint::OnDespawn() {
  PoolPrefab::OnDespawn();
  // The hero's field is cleared only while it still names this imprint: a newer imprint on the
  // same hero stays in place.
  if (hero_ != nullptr && hero_->selvaneImprint == this) hero_->selvaneImprint = nullptr;
  hero_ = nullptr;
  if (gameObject()->activeSelf()) {
    if (SpawnPool* pool = owningPool()) pool->Despawn(this);
  }
}

}  // namespace game
