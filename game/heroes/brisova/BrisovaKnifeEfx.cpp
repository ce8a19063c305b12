/*
 * Plays efx1 once on spawn, then hands over to Idle, which loops efx2.
 */
#include "game/heroes/brisova/BrisovaKnifeEfx.hpp"

#include "game/heroes/common/SkillObject.hpp"

namespace game {

void BrisovaKnifeEfx::OnSpawn() {
  EntityAnim::OnSpawn();
  skillobject::Play(anim, EntityAnim::main, efx1, false);
}

void BrisovaKnifeEfx::Idle() {
  EntityAnim::Idle();
  skillobject::Play(anim, EntityAnim::main, efx2, true);
}

void BrisovaKnifeEfx::OnComplete(engine::TrackEntry& trackEntry) {
  EntityAnim::OnComplete(trackEntry);
  // Loops of efx2 complete too; the name check keeps them from restarting it.
  if (trackEntry.animationName() == efx1) Idle();
}

}  // namespace game
