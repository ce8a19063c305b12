#include "game/combat/items/Wardsoul.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/SpawnPool.hpp"

namespace game {

void Wardsoul::OnSpawn() {
  PoolPrefab::OnSpawn();
  // A guard put away while a skill had hidden its look (the blade master's strike) shows again.
  if (auto* look = GetComponent<engine::SpriteRenderer>()) look->SetEnabled(true);
  engine::Transform* parent = transform().parent();
  wearer_ = parent != nullptr ? parent->gameObject()->GetComponentInParent<PlayerAnim>() : nullptr;
  if (wearer_ != nullptr) lane = wearer_->lane;
  StartRoutine(Timer());
}

engine::Routine Wardsoul::Timer() {
  co_await engine::WaitSeconds{kLifeSeconds};
  OnDespawn();
}

void Wardsoul::Update() {
  // Hit exactly where the hero would be.
  if (wearer_ != nullptr) lane = wearer_->lane;
}

void Wardsoul::ReceiveDamage(int /*_damage*/, Effect /*efx*/, float /*timeEfx*/, float /*rateSlow*/,
                             engine::Vector3 /*firstPos*/, bool /*_isBloodScent*/, bool /*isCinderplate*/,
                             PlayerAnim* /*enemy*/) {
  OnDespawn();
}

void Wardsoul::OnDespawn() {
  PoolPrefab::OnDespawn();
  if (!gameObject()->activeInHierarchy()) return;
  PlayerAnim* hero = wearer_;
  wearer_ = nullptr;
  if (SpawnPool* pool = owningPool()) {
    pool->Despawn(this);
  } else {
    gameObject()->SetActive(false);
  }
  // A fallen hero stays untargetable: death is final.
  if (hero != nullptr && !hero->isDie && hero->body != nullptr) hero->body->SetActive(true);
}

void Wardsoul::OnDisable() {
  // Put away, or gone from the field with its hero: either way no guard is shown any more.
  if (ControlGame::ins != nullptr && ControlGame::ins->wardsoul == this) ControlGame::ins->wardsoul = nullptr;
}

}  // namespace game
