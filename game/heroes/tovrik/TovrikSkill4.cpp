/*
 * Plays one clip and takes both the hit and the end from its callbacks. Spawning for a hero first
 * runs the plain OnSpawn, which starts the clip, and then gives the burst and its weapon his side
 * and lane, which the hit relies on.
 */
#include "game/heroes/tovrik/TovrikSkill4.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/tovrik/TovrikAnim.hpp"

namespace game {

void TovrikSkill4::OnSpawn(TovrikAnim& hero, engine::Vector3 pos) {
  OnSpawn();
  gameObject()->layer = hero.SideLayer();
  tovrik = &hero;
  transform().SetPosition(pos);
  if (weapon != nullptr) {
    weapon->gameObject()->layer = hero.SideLayer();
    weapon->lane = hero.lane;
  }
}

void TovrikSkill4::OnSpawn() {
  EntityAnim::OnSpawn();
  Idle();
}

void TovrikSkill4::OnDespawn() {
  EntityAnim::OnDespawn();
  skillobject::ReturnToSkillPool(*this);
}

void TovrikSkill4::Idle() { skillobject::Play(anim, EntityAnim::main, skill4, false); }

void TovrikSkill4::OnEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  EntityAnim::OnEvent(trackEntry, e);
  if (trackEntry.animationName() != skill4 || e.name != EventName::atk) return;
  // The damage is counted at the hit rather than at the spawn. Skill indices start at zero: the
  // blade asks for 0, the burst for 3.
  if (weapon != nullptr && tovrik != nullptr) weapon->DealDamage(tovrik->CountDamageSkill(3));
}

void TovrikSkill4::OnComplete(engine::TrackEntry& trackEntry) {
  EntityAnim::OnComplete(trackEntry);
  if (trackEntry.animationName() == skill4) OnDespawn();
}

}  // namespace game
