/*
 * The mark plays its four clips as a chain: the end of one starts the next, and the end of the
 * last triggers the strike. Meanwhile the weapons that hit the host find the mark through On() and
 * add to `damage`. Update drops the mark once the host is dead or gone, and then no strike
 * follows.
 */
#include "game/heroes/dromm/DrommImprint.hpp"

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/heroes/common/SkillObject.hpp"

namespace game {

void DrommImprint::OnSpawn() {
  EntityAnim::OnSpawn();
  damage = 0;
  Stage(i1);
}

void DrommImprint::OnSpawn(engine::Vector3 position) {
  OnSpawn();
  transform().SetPosition(position);
}

void DrommImprint::OnDespawn() {
  EntityAnim::OnDespawn();
  damage = 0;
  skillobject::ReturnToSkillPool(*this);
}

PlayerAnim* DrommImprint::Host() const {
  const engine::Transform* parent = transform().parent();
  return parent != nullptr ? parent->gameObject()->GetComponentInParent<PlayerAnim>(true) : nullptr;
}

DrommImprint* DrommImprint::On(const PlayerAnim& hero) {
  // A dead or hidden hero yields null before the search, so callers need only the null test.
  if (hero.isDie || !hero.gameObject()->activeInHierarchy()) return nullptr;
  return hero.gameObject()->GetComponentInChildren<DrommImprint>();
}

void DrommImprint::Stage(const std::string& clip) { skillobject::Play(anim, main, clip, false); }

void DrommImprint::Update() {
  EntityAnim::Update();
  // A mark goes with its host: a dying or vanished hero carries it no further.
  const PlayerAnim* host = Host();
  if (host == nullptr || host->isDie) OnDespawn();
}

void DrommImprint::OnComplete(engine::TrackEntry& trackEntry) {
  EntityAnim::OnComplete(trackEntry);
  const std::string& clip = trackEntry.animationName();
  // The chain is told apart by clip name alone, so the four names must differ: were i3 equal to
  // i1, its end would start i2 again and the strike would never come.
  if (clip == i1) {
    Stage(i2);
  } else if (clip == i2) {
    Stage(i3);
  } else if (clip == i3) {
    Stage(i4);
    if (explosion != nullptr && SoundManager::ins != nullptr) SoundManager::ins->PlayEffect(explosion, 1, 0, false);
  } else if (clip == i4) {
    Strike();
  }
}

void DrommImprint::Strike() {
  PlayerAnim* host = Host();
  // Read before OnDespawn, which zeroes `damage`: 40 gathered deals 20.
  const int amount = engine::Round(static_cast<float>(damage) * kStrikeShare);
  const engine::Vector3 origin = transform().position();
  // Back to the pool first: the strike may fell the host, whose death takes its marks with it.
  OnDespawn();
  if (host == nullptr || host->isDie || !host->gameObject()->activeInHierarchy()) return;
  host->ReceiveDamage(amount, Effect::None, 0, 0, origin, false, false, nullptr);
}

}  // namespace game
