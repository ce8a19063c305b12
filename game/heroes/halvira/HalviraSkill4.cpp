/*
 * Runs one beam object from spawn to pool as a chain of clips. Spawning starts the first clip, and
 * OnComplete() starts each next stage from the name of the clip that ended. OnStart() reacts to
 * the last clip alone, where it refreshes the lane and queues the single hit.
 */
#include "game/heroes/halvira/HalviraSkill4.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/halvira/HalviraAnim.hpp"

namespace game {

void HalviraSkill4::SetOwnBox(bool on) {
  if (auto* own = GetComponent<engine::BoxCollider2D>()) own->SetEnabled(on);
}

void HalviraSkill4::OnSpawn(HalviraAnim& _halvira, engine::Vector3 pos) {
  // This can run before the owner is set because the first clip reads no owner; only the start of
  // e3 does.
  OnSpawn();
  SetOwnBox(false);
  halvira = &_halvira;
  if (weapon != nullptr) {
    weapon->gameObject()->layer = _halvira.SideLayer();
    weapon->lane = _halvira.lane;
  }
  transform().SetPosition(pos);
}

void HalviraSkill4::OnSpawn() {
  EntityAnim::OnSpawn();
  // E3() leaves this box on and OnDespawn() does not turn it off, so a reused object must clear it
  // here.
  if (clldr != nullptr) clldr->SetEnabled(false);
  E1();
}

void HalviraSkill4::OnDespawn() {
  EntityAnim::OnDespawn();
  skillobject::ReturnToSkillPool(*this);
}

void HalviraSkill4::E1() { skillobject::Play(anim, EntityAnim::main, e1, false); }

void HalviraSkill4::E2() { skillobject::Play(anim, EntityAnim::main, e2, false); }

void HalviraSkill4::E3() {
  if (skill4Audio != nullptr && SoundManager::ins != nullptr) SoundManager::ins->PlayEffect(skill4Audio, 1, 0, false);
  if (clldr != nullptr) clldr->SetEnabled(true);
  skillobject::Play(anim, EntityAnim::main, e3, false);
}

void HalviraSkill4::OnStart(engine::TrackEntry& trackEntry) {
  EntityAnim::OnStart(trackEntry);
  if (trackEntry.animationName() != e3) return;
  // She may have changed lane while the beam gathered.
  if (weapon != nullptr && halvira != nullptr) weapon->lane = halvira->lane;
  // On before the routine starts, so both frames it waits count with the box enabled.
  SetOwnBox(true);
  StartRoutine(SkillDealDamage());
}

engine::Routine HalviraSkill4::SkillDealDamage() {
  // Two frames: one for the box to be pushed to the physics step, one for its contacts.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  if (weapon != nullptr && halvira != nullptr) weapon->DealDamage(halvira->CountDamageSkill(3));
}

void HalviraSkill4::OnComplete(engine::TrackEntry& trackEntry) {
  EntityAnim::OnComplete(trackEntry);
  const std::string& clip = trackEntry.animationName();
  if (clip == e1) {
    E2();
  } else if (clip == e2) {
    E3();
  } else if (clip == e3) {
    // Only the end of e3 returns the object, so a stage that never completes keeps it out of the
    // pool.
    OnDespawn();
  }
}

}  // namespace game
