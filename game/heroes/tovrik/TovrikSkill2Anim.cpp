/*
 * Carries the zone through a fixed line of phases: OnW1's wait ends in OnW2, the completion of the
 * w2 clip starts OnW3, and OnW3's wait ends in OnW4 and the despawn. The detonation measures
 * positions once, so a hero who walks in afterwards is not touched. The caster's side and life
 * number are copied at the spawn, so the zone can finish without him.
 */
#include "game/heroes/tovrik/TovrikSkill2Anim.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/effects/ControlEffect.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/tovrik/TovrikAnim.hpp"

namespace game {

namespace {

// A hero the zone may touch: present, alive and with its hurtbox in place.
bool Touchable(const PlayerAnim* hero) {
  return hero != nullptr && !hero->isDie && hero->gameObject()->activeInHierarchy() && hero->body != nullptr &&
         hero->body->activeInHierarchy();
}

}  // namespace

void TovrikSkill2Anim::OnSpawn(TovrikAnim& hero, bool isLeft) {
  EntityAnim::OnSpawn();
  TovrikAnim::PlaySound(skill21);
  tovrik = &hero;
  ownerIsUser_ = hero.IsUserHero();
  // A pooled hero comes back under the same pointer, so the pointer alone cannot tell one life
  // from the next; this number can.
  ownerLife_ = hero.life;
  ownerPos_ = hero.transform().position();
  engine::Vector3 p = ownerPos_;
  // With a range of 3 and a hero at x 1, the zone stands at -2 when he faces left and at 4
  // otherwise.
  p.x += isLeft ? -range : range;
  transform().SetPosition(p);
  StartRoutine(OnW1());
}

engine::Routine TovrikSkill2Anim::OnW1() {
  skillobject::Play(anim, EntityAnim::main, w1, true);
  co_await engine::WaitSeconds{timeW1};
  OnW2();
}

bool TovrikSkill2Anim::Inside(const PlayerAnim& hero) const {
  const engine::Vector3 here = transform().position();
  const engine::Vector3 there = hero.transform().position();
  // Exactly 2.5 away is outside, exactly level is inside. A hero 2 across and 1 up is about 2.24
  // away and counts; one 2 across and 1 down is as near but does not.
  return (there - here).Magnitude() < kRadius && here.y <= there.y;
}

void TovrikSkill2Anim::OnW2() {
  TovrikAnim::PlaySound(skill22);
  skillobject::Play(anim, EntityAnim::main, w2, false);
  if (effect != nullptr && EffectPool::pool != nullptr) {
    if (auto* e = EffectPool::pool->SpawnAs<ControlEffect>(*effect)) {
      e->OnSpawn();
      e->transform().SetPosition(transform().position());
    }
  }
  // Its caster may be gone (dead, or back in his pool, or out of it again in a later life): the
  // shield is only for him while the life that cast it lasts.
  TovrikAnim* owner = tovrik != nullptr && tovrik->LivesIn(ownerLife_) ? tovrik : nullptr;
  // True only with a living owner, so the branches below may use the pointer without another test.
  const bool ownerInside = owner != nullptr && Inside(*owner);
  if (ControlGame::ins == nullptr) return;
  if (ownerIsUser_) {
    if (ownerInside) owner->Skill2_Shield1();
    for (PlayerAnim* enemy : ControlGame::ins->activeEnemys) {
      if (Touchable(enemy) && Inside(*enemy)) enemy->Stun(timeW3);
    }
    return;
  }
  PlayerAnim* user = ControlGame::ins->player;
  const bool userInside = Touchable(user) && Inside(*user);
  if (ownerInside) {
    owner->Skill2_Shield1();
    // The first argument is 0: the zone brings the effect alone.
    if (userInside) user->ReceiveDamage(0, Effect::Stun, kComputerStunSeconds, 0, {0, 0, 0}, false, false, nullptr);
  } else if (userInside) {
    user->ReceiveDamage(0, Effect::Slow, timeW3, slowRate, {0, 0, 0}, false, false, nullptr);
  }
}

void TovrikSkill2Anim::OnComplete(engine::TrackEntry& trackEntry) {
  EntityAnim::OnComplete(trackEntry);
  // Nothing else starts the after-phase, so the zone's end depends on w2 being played as a clip
  // that completes.
  if (trackEntry.animationName() == w2) StartRoutine(OnW3());
}

engine::Routine TovrikSkill2Anim::OnW3() {
  skillobject::Play(anim, EntityAnim::main, w3, true);
  co_await engine::WaitSeconds{timeW3};
  OnW4();
}

void TovrikSkill2Anim::OnW4() {
  skillobject::Play(anim, EntityAnim::main, w4, false);
  OnDespawn();
}

void TovrikSkill2Anim::OnDespawn() {
  EntityAnim::OnDespawn();
  tovrik = nullptr;
  skillobject::ReturnToSkillPool(*this);
}

}  // namespace game
