#include "game/heroes/halvira/HalviraSkill2.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/halvira/HalviraAnim.hpp"

namespace game {

void HalviraSkill2::OnSpawn(HalviraAnim& _halvira, engine::Vector3 pos) {
  // The owner first: the clip's start, inside OnSpawn(), starts the hit that reads it.
  halvira = &_halvira;
  OnSpawn();
  if (weapon != nullptr) {
    weapon->gameObject()->layer = _halvira.SideLayer();
    weapon->lane = _halvira.lane;
  }
  transform().SetPosition(pos);
}

void HalviraSkill2::OnSpawn() {
  EntityAnim::OnSpawn();
  Idle();
}

void HalviraSkill2::OnDespawn() {
  EntityAnim::OnDespawn();
  skillobject::ReturnToSkillPool(*this);
}

void HalviraSkill2::Idle() { skillobject::Play(anim, EntityAnim::main, explo, false); }

void HalviraSkill2::OnStart(engine::TrackEntry& trackEntry) {
  EntityAnim::OnStart(trackEntry);
  if (trackEntry.animationName() == explo) StartRoutine(SkillDealDamage());
}

engine::Routine HalviraSkill2::SkillDealDamage() {
  co_await engine::NextFrame{};
  // Her damage when the burst lands, also when she has died or left meanwhile.
  if (weapon != nullptr && halvira != nullptr) weapon->DealDamage(halvira->CountDamageSkill(1));
}

void HalviraSkill2::OnComplete(engine::TrackEntry& trackEntry) {
  EntityAnim::OnComplete(trackEntry);
  OnDespawn();
}

}  // namespace game
