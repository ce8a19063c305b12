/*
 * One object serves as two things, told apart by isFlanker_: the standing shadow of skill 2 and
 * the short-lived flanker of skill 4. The shadow appears, idles between the skills it repeats, and
 * quits when its time is up; the flanker plays a single clip and despawns after that clip's
 * length. Clip events drive the throws, the slash and the flanker's call. Both ways end in
 * OnDespawn, which tells the hero before the object returns to the pool.
 */
#include "game/heroes/dromm/DrommSkill2.hpp"

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/dromm/DrommAnim.hpp"
#include "game/heroes/dromm/DrommSkill1.hpp"

namespace game {

void DrommSkill2::OnDespawn() {
  EntityAnim::OnDespawn();
  LetGo();
  if (isFlanker_ && dromm != nullptr) dromm->FlankerGone(use_);
  // Cleared so that one flanker is counted out only once, and only after FlankerGone has had its
  // use number.
  isFlanker_ = false;
  skillobject::ReturnToSkillPool(*this);
}

void DrommSkill2::LetGo() {
  if (dromm != nullptr) dromm->ShadowLeft(*this);
}

void DrommSkill2::Idle() {
  EntityAnim::Idle();
  skillobject::Play(anim, main, idle, true);
}

void DrommSkill2::OnComplete(engine::TrackEntry& trackEntry) {
  EntityAnim::OnComplete(trackEntry);
  // Every other clip falls back to the idle loop; idle itself is left out, or each turn of the
  // loop would restart it.
  if (trackEntry.animationName() != idle) Idle();
}

void DrommSkill2::Face(bool left) {
  isLeft = left;
  transform().localScale = {left ? 1.0f : -1.0f, 1, 1};
}

void DrommSkill2::OnSpawnSkill2(DrommAnim& hero, engine::Vector3 position, bool left) {
  dromm = &hero;
  isFlanker_ = false;
  called_ = false;
  transform().SetPosition(position);
  Face(left);
  lane = hero.lane;
  Appear();
  if (weapon != nullptr) weapon->gameObject()->layer = hero.SideLayer();
}

void DrommSkill2::Appear() {
  skillobject::Play(anim, main, appear, false);
  StartRoutine(DespawnByTime());
}

engine::Routine DrommSkill2::DespawnByTime() {
  // The time is read from the hero once, as the wait begins.
  co_await engine::WaitSeconds{dromm != nullptr ? dromm->timeSkill2 : 0.0f};
  Quit();
}

void DrommSkill2::Quit() {
  const engine::TrackEntry* entry = skillobject::Play(anim, main, quit, false);
  // Leaving lasts as long as the quit clip. OnDespawn lets go a second time, which is harmless
  // because ShadowLeft acts only on fields that still point at this shadow.
  StartRoutine(DespawnAfter(skillobject::ClipSeconds(entry)));
  // While it plays its leaving the hero already has no shadow: his presses no longer reach it.
  LetGo();
}

engine::Routine DrommSkill2::DespawnAfter(float seconds) {
  co_await engine::WaitSeconds{seconds};
  OnDespawn();
}

void DrommSkill2::Skill1() {
  if (dromm == nullptr) return;
  Face(dromm->transform().localScale.x > 0);
  skillobject::Play(anim, main, skill1, false);
}

void DrommSkill2::Skill3() {
  if (dromm == nullptr) return;
  Face(dromm->isLeft);
  skillobject::Play(anim, main, skill3, false);
}

void DrommSkill2::OnSpawnSkill4(DrommAnim& hero, engine::Vector3 position, bool left, uint64_t use) {
  dromm = &hero;
  isFlanker_ = true;
  called_ = false;
  // Kept so that the call and the farewell name the skill 4 that sent this flanker, even if the
  // hero has pressed it again since.
  use_ = use;
  transform().SetPosition(position);
  Face(left);
  Skill4_3();
}

void DrommSkill2::Skill4_3() {
  const engine::TrackEntry* entry = skillobject::Play(anim, main, skill4_3, false);
  StartRoutine(DespawnAfter(skillobject::ClipSeconds(entry)));
}

void DrommSkill2::ThrowShuriken(bool skill4) {
  if (dromm == nullptr || dromm->drommShuriken == nullptr || SkillPool::pool == nullptr) return;
  auto* shuriken = SkillPool::pool->SpawnAs<DrommSkill1>(*dromm->drommShuriken);
  if (shuriken == nullptr) return;
  const engine::Vector3 at = posShuriken != nullptr ? posShuriken->position() : transform().position();
  // A positive x scale means facing left, the convention Face() sets.
  shuriken->OnSpawn(*dromm, at, transform().localScale.x > 0, skill4);
}

void DrommSkill2::OnEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  EntityAnim::OnEvent(trackEntry, e);
  const std::string& clip = trackEntry.animationName();
  if (isFlanker_) {
    if (clip != skill4_3) return;
    if (e.name == EventName::attack) ThrowShuriken(true);
    // Only the first call event of a flanker's life counts, since called_ is reset at spawn alone.
    if (e.name == EventName::call && !called_ && dromm != nullptr) {
      called_ = true;
      dromm->Skill4_4(use_);
    }
    return;
  }
  if (e.name != EventName::attack) return;
  if (clip == skill1) {
    ThrowShuriken(false);
  } else if (clip == skill3) {
    // The lane is handed over at each swing, because OnSpawnSkill2 sets only the weapon's layer.
    if (weapon != nullptr) weapon->lane = lane;
    StartRoutine(Skill3Attack());
  }
}

engine::Routine DrommSkill2::Skill3Attack() {
  // The slash belongs to the clip that swung it: a later slash ends it, so each hits once.
  if (anim == nullptr || weapon == nullptr) co_return;
  const engine::TrackEntry* entry = anim->state().GetCurrent(main);
  if (entry == nullptr) co_return;
  // The entry is remembered together with its generation, so a later clip is not mistaken for this
  // swing.
  const uint64_t generation = entry->generation();
  const auto* box = weapon->GetComponent<engine::Collider2D>();
  // Waits for the clip to switch the hit box on. A weapon without a collider never passes this
  // test, so the routine then ends without a hit once another clip takes over.
  while (box == nullptr || !box->enabled()) {
    co_await engine::NextFrame{};
    if (!anim->state().IsCurrent(entry, generation)) co_return;
  }
  for (int i = 0; i < kHitDelay; ++i) co_await engine::NextFrame{};
  if (dromm == nullptr) co_return;
  // The index counts from zero, so 2 is skill 3, as 0 is skill 1 for the shuriken.
  const int amount = dromm->CountDamageSkill(2);
  weapon->DealDamage(amount);
  // Feeds the marks through the hero, unlike the shuriken, which charges just the hero it struck.
  dromm->FeedMarks(amount);
}

}  // namespace game
