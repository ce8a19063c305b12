/*
 * Heals the heroes of one side at a fixed rhythm while they stand in a trigger. The trigger
 * callbacks keep the inside list, and the Despawn routine, started by each spawn, goes through
 * that list once a tick and ends the zone after the last wait. Whoever spawns the zone must give
 * it one of the two side tags, since Heals matches nothing without one.
 */
#include "game/heroes/selvane/SelvaneSkill4Anim.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/pool/SpawnPool.hpp"
#include "game/core/screen/UIGameplay.hpp"

namespace game {

void SelvaneSkill4Anim::OnSpawn(engine::Vector3 position) {
  transform().SetPosition(position);
  OnSpawn();
}

void SelvaneSkill4Anim::OnSpawn() {
  EntityAnim::OnSpawn();
  inside.clear();
  Idle();
  StartRoutine(Despawn());
}

void SelvaneSkill4Anim::OnDespawn() {
  EntityAnim::OnDespawn();
  inside.clear();
  if (SpawnPool* pool = owningPool(); pool != nullptr && gameObject()->activeSelf()) pool->Despawn(this);
}

void SelvaneSkill4Anim::Idle() {
  EntityAnim::Idle();
  if (anim == nullptr) return;
  anim->state().ClearTrack(EntityAnim::main);
  anim->state().SetAnimation(EntityAnim::main, idle, true);
}

bool SelvaneSkill4Anim::Heals(const engine::Collider2D& other) const {
  const std::string& zone = gameObject()->tag;
  const std::string& tag = other.gameObject()->tag;
  return (zone == Tags::selvane_skill4_enemy && tag == Tags::enemy) ||
         (zone == Tags::selvane_skill4_player && tag == Tags::player);
}

void SelvaneSkill4Anim::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!Heals(other)) return;
  if (auto* hero = other.gameObject()->GetComponentInParent<PlayerAnim>()) inside.push_back(hero);
}

// One entry goes per leaving collider, so a hero with two colliders inside stays listed until both
// have left.
void SelvaneSkill4Anim::OnTriggerExit2D(engine::Collider2D& other) {
  if (!Heals(other)) return;
  auto* hero = other.gameObject()->GetComponentInParent<PlayerAnim>();
  auto it = std::find(inside.begin(), inside.end(), hero);
  if (it != inside.end()) inside.erase(it);
}

// With maxHP 1000 and healRate 0.05 a heal adds 50, and a hero at 980 is capped at 1000 instead of
// reaching 1030.
void SelvaneSkill4Anim::Heal(PlayerAnim& hero) const {
  hero.hp += engine::Round(static_cast<float>(hero.maxHP) * healRate);
  if (hero.hp > hero.maxHP) hero.hp = hero.maxHP;
  hero.UpdateHPBar();
  if (gameObject()->tag == Tags::selvane_skill4_player && UIGameplay::ins != nullptr) UIGameplay::ins->UpdateHPBar();
}

engine::Routine SelvaneSkill4Anim::Despawn() {
  // With 3 ticks of 2 seconds the passes run at 0, 2 and 4 seconds and the zone ends at 6. With
  // ticks at 0 it ends without a pass.
  for (int tick = 0; tick < ticks; ++tick) {
    // A hero that died or left the field in the zone is healed no more; its exit may never come.
    std::erase_if(inside, [](const PlayerAnim* hero) {
      return hero == nullptr || hero->isDie || !hero->gameObject()->activeInHierarchy();
    });
    for (PlayerAnim* hero : inside) Heal(*hero);
    co_await engine::WaitSeconds{tickSeconds};
  }
  OnDespawn();
}

}  // namespace game
