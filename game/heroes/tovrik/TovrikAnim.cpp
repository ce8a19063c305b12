#include "game/heroes/tovrik/TovrikAnim.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/screen/UIGameplay.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/tovrik/TovrikShadow.hpp"
#include "game/heroes/tovrik/TovrikSkill1Anim.hpp"
#include "game/heroes/tovrik/TovrikSkill2Anim.hpp"
#include "game/heroes/tovrik/TovrikSkill4.hpp"
#include "game/heroes/tovrik/TovrikTickruneSkill2.hpp"

namespace game {

namespace {

bool Active(const PlayerAnim* hero) {
  return hero != nullptr && !hero->isDie && hero->gameObject()->activeInHierarchy();
}

}  // namespace

// --- Spawn and the path his shadow walks ----------------------------------------------------------

void TovrikAnim::OnSpawn() {
  MeleeHeroAnim::OnSpawn();
  // A life starts with skill 3 ready: no window, no dash or window routine left from the last.
  isUseSkill3 = false;
  skill3Coroutine = {};
  skill3_1Coroutine = {};
  skill3CooldownStarted_ = false;
  // A hero despawned and spawned again within one frame ends the shadow of his last life.
  DropShadow();
  recordHead_ = 0;
  recordCount_ = 0;
  pathClock_ = 0;
  SpawnShadow();
}

void TovrikAnim::OnDespawn() {
  MeleeHeroAnim::OnDespawn();
  DropShadow();
  recordCount_ = 0;
}

void TovrikAnim::SpawnShadow() {
  if (shadow == nullptr || SkillPool::pool == nullptr) return;
  DropShadow();
  sd = SkillPool::pool->SpawnAs<TovrikShadow>(*shadow);
  if (sd != nullptr) sd->OnSpawn(*this, transform().position());
  shadowPlaced_ = false;
}

void TovrikAnim::DropShadow() {
  TovrikShadow* old = sd;
  sd = nullptr;
  // The pool may have handed a shadow that ended itself to another hero: only his own goes.
  if (old != nullptr && old->tovrik == this && old->gameObject()->activeSelf()) old->OnDespawn();
}

void TovrikAnim::Update() {
  MeleeHeroAnim::Update();
  // Scaled time: a paused field records nothing, so the records stay few however long he lives.
  if (engine::Time::deltaTime <= 0) return;
  pathClock_ += engine::Time::deltaTime;
  // The match places a hero after his spawn: a new shadow starts where he stands at his first
  // frame, and faces as he does, not as the pool left it.
  if (!shadowPlaced_ && sd != nullptr && sd->tovrik == this) sd->TakePlace(transform().position(), isLeft);
  shadowPlaced_ = true;
  ReplayDuePath();
  if (!isThrownAway) RecordPath();
}

void TovrikAnim::RecordPath() {
  if (recordCount_ == records_.size()) {
    // Full: the oldest goes to the shadow now rather than being lost.
    const PathRecord& oldest = records_[recordHead_];
    if (sd != nullptr && sd->tovrik == this) sd->Move(oldest.position, oldest.isLeft);
    recordHead_ = (recordHead_ + 1) % records_.size();
    --recordCount_;
  }
  records_[(recordHead_ + recordCount_) % records_.size()] = {pathClock_ + timeDelayShadow, transform().position(), isLeft};
  ++recordCount_;
}

void TovrikAnim::ReplayDuePath() {
  while (recordCount_ > 0 && records_[recordHead_].due <= pathClock_) {
    const PathRecord& r = records_[recordHead_];
    // Records that fall due while he has no shadow (after a rewind) are dropped.
    if (sd != nullptr && sd->tovrik == this) sd->Move(r.position, r.isLeft);
    recordHead_ = (recordHead_ + 1) % records_.size();
    --recordCount_;
  }
}

// --- Combo ---------------------------------------------------------------------------------------

void TovrikAnim::BasicHit(int /*number*/) {
  Weapon* weapon = Slot(kComboSlot);
  if (weapon == nullptr) return;
  weapon->DealDamage(ArmBasicHit(*weapon, true, damage));
}

void TovrikAnim::CopyLanes(const std::string& clip) {
  if (AttackNumber(clip) != 0) CopyLane(kComboSlot);
}

// --- Skills 1 and 2 ------------------------------------------------------------------------------

void TovrikAnim::Skill1() {
  MeleeHeroAnim::Skill1();
  PressSkill(1, {&skill1, false, true, UseMark::UserHeroOnly});
}

void TovrikAnim::Skill2() {
  MeleeHeroAnim::Skill2();
  PressSkill(2, {&skill2, false, true, UseMark::UserHeroOnly});
}

void TovrikAnim::ReleaseFreeLocks() {
  // The zone outlives him: nothing happens to a dead or despawned hero, and a stun, a push, a
  // throw or a tie keeps what it holds.
  if (isDie || !gameObject()->activeInHierarchy()) return;
  if (isStun || isKnockBack || isThrownAway) return;
  lockedAttack = false;
  lockedSkill = false;
  if (!isTied) lockedMove = false;
  // Free again, he ends what the lock was for: the dash stops moving him, and a vanish shows
  // his hurtbox again.
  StopRoutine(skill3_1Coroutine);
  skill3_1Coroutine = {};
  const engine::TrackEntry* current = anim != nullptr ? anim->state().GetCurrent(EntityAnim::main) : nullptr;
  if (current != nullptr && current->animationName() == skill4_1 && body != nullptr) body->SetActive(true);
}

void TovrikAnim::Skill2_Shield1() {
  if (isDie || !gameObject()->activeInHierarchy()) return;
  ReleaseFreeLocks();
  Play(EntityAnim::high, skill2_shield1, false);
}

void TovrikAnim::Skill2_Mix() {
  if (isDie) return;
  Play(EntityAnim::high, skill2_mix_shield, true);
  StartRoutine(OnSkill2Shield());
}

engine::Routine TovrikAnim::OnSkill2Shield() {
  co_await engine::WaitSeconds{timeShield};
  Skill2_Shield2();
}

void TovrikAnim::Skill2_Shield2() {
  if (isDie || !gameObject()->activeInHierarchy()) return;
  ReleaseFreeLocks();
  Play(EntityAnim::high, skill2_shield2, false);
}

// --- Skill 3 -------------------------------------------------------------------------------------

void TovrikAnim::Skill3() {
  MeleeHeroAnim::Skill3();
  if (isDie || isTied) return;
  if (!isUseSkill3) {
    isUseSkill3 = true;
    skill3CooldownStarted_ = false;
    PressSkill(3, {&skill3_1, true, false, UseMark::None});
    StopRoutine(skill3Coroutine);
    skill3Coroutine = StartRoutine(OnSkill3());
    return;
  }
  const bool user = IsUserHero();
  const bool hasTarget = ControlGame::ins != nullptr &&
                         (user ? FindNearestEnemy() != nullptr : Active(ControlGame::ins->player));
  if (!hasTarget) return;
  PressSkill(3, {&skill3_2, true, false, UseMark::None});
}

engine::Routine TovrikAnim::OnSkill3() {
  co_await engine::WaitSeconds{timeEndSkill3};
  isUseSkill3 = false;
  skill3Coroutine = {};
  if (!skill3CooldownStarted_) {
    skill3CooldownStarted_ = true;
    StartCooldownSkill3();
  }
}

engine::Routine TovrikAnim::OnSkill3_1(MainClip dash) {
  // The dash belongs to its clip: its end, a clip that replaces it, a stun, a push, a throw, a
  // tie or his death stops it.
  for (;;) {
    if (isStun || isKnockBack || isThrownAway || isTied || isDie || !StillPlays(dash)) co_return;
    engine::Vector3 p = transform().position();
    p.x += (isLeft ? -1.0f : 1.0f) * speedSkill3;
    if (ControlGame::ins != nullptr) p.x = std::clamp(p.x, ControlGame::ins->leftDown.x, ControlGame::ins->upRight.x);
    transform().SetPosition(p);
    co_await engine::WaitSeconds{kDashStepSeconds};
  }
}

int TovrikAnim::LaneAt(float y) {
  const float bottom = ControlGame::ins != nullptr ? ControlGame::ins->leftDown.y : 0.0f;
  return static_cast<int>(std::lround((y - bottom) / EntityAnim::kLaneHeight - 0.5f));
}

engine::Transform* TovrikAnim::FindNearestEnemy() const {
  if (ControlGame::ins == nullptr) return nullptr;
  const engine::Vector3 here = transform().position();
  PlayerAnim* best = nullptr;
  float bestDistance = 0;
  for (PlayerAnim* candidate : ControlGame::ins->activeEnemys) {
    if (!Active(candidate)) continue;
    const float d = (candidate->transform().position() - here).Magnitude();
    if (best == nullptr || d < bestDistance) {
      best = candidate;
      bestDistance = d;
    }
  }
  return best != nullptr ? &best->transform() : nullptr;
}

void TovrikAnim::EndSkill3Unused() {
  StopRoutine(skill3Coroutine);
  skill3Coroutine = {};
  isUseSkill3 = false;
  if (!skill3CooldownStarted_) {
    skill3CooldownStarted_ = true;
    StartCooldownSkill3();
  }
  DefaultComplete();
}

void TovrikAnim::Skill3_3() {
  if (isDie) return;
  engine::Transform* target = nullptr;
  if (IsUserHero()) {
    target = FindNearestEnemy();
  } else if (ControlGame::ins != nullptr && Active(ControlGame::ins->player)) {
    target = &ControlGame::ins->player->transform();
  }
  // The one he went for is gone: the skill ends as if the window had run out.
  if (target == nullptr) {
    EndSkill3Unused();
    return;
  }
  const engine::Vector3 destination = target->position();
  lane = LaneAt(destination.y);
  transform().SetPosition(destination);
  if (Weapon* strike = Slot(kStrikeSlot)) {
    strike->lane = lane;
    // Whoever already stood in the strike's area entered it under the lane it had then, and would
    // be missed: the area starts over where he lands, so what stands there enters it anew.
    strike->gameObject()->SetActive(false);
    strike->gameObject()->SetActive(true);
  }
  StopRoutine(skill3Coroutine);
  skill3Coroutine = {};
  const bool cooldown = !skill3CooldownStarted_;
  skill3CooldownStarted_ = true;
  PressSkill(3, {&skill3_3, false, cooldown, UseMark::None});
  isUseSkill3 = false;
  StartRoutine(SkillHitAfter(kStrikeSlot, kStrikeHitFrames, CountDamageSkill(2)));
}

// --- Skill 4 -------------------------------------------------------------------------------------

void TovrikAnim::Skill4() {
  MeleeHeroAnim::Skill4();
  if (isDie) return;
  hp = std::min(maxHP, hp + engine::Round(static_cast<float>(maxHP) * kRewindHealRate));
  if (IsUserHero()) {
    if (UIGameplay::ins != nullptr) UIGameplay::ins->UpdateHPBar();
  } else {
    UpdateHPBar();
  }
  PlaySound(skill41);
  // Where the shadow stands; without one (never between two rewinds) he returns where he is.
  skill4Pos = transform().position();
  if (sd != nullptr && sd->tovrik == this) skill4Pos = sd->transform().position();
  DropShadow();
  PressSkill(4, {&skill4_1, false, true, UseMark::None, true});
}

engine::Routine TovrikAnim::CooldownSkill4() {
  co_await MeleeHeroAnim::CooldownSkill4();
  SpawnShadow();
}

void TovrikAnim::Skill4_2() {
  if (isDie) return;
  PlaySound(skill42);
  lane = LaneAt(skill4Pos.y);
  if (Weapon* strike = Slot(kStrikeSlot)) strike->lane = lane;
  transform().SetPosition(skill4Pos);
  PressSkill(4, {&skill4_2, false, false, UseMark::None});
  if (body != nullptr) body->SetActive(true);
}

bool TovrikAnim::NextStage(const std::string& clip) {
  if (clip == skill2_shield1) {
    Skill2_Mix();
    return true;
  }
  if (clip == skill3_2) {
    Skill3_3();
    return true;
  }
  if (clip == skill4_1) {
    Skill4_2();
    return true;
  }
  return false;
}

// --- Events --------------------------------------------------------------------------------------

void TovrikAnim::OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  const std::string& clip = trackEntry.animationName();
  if (SkillPool::pool == nullptr && clip != skill3_1) return;
  if (clip == skill1 && e.name == EventName::attack) {
    if (tickrune == nullptr) return;
    if (auto* blade = SkillPool::pool->SpawnAs<TovrikSkill1Anim>(*tickrune)) blade->OnSpawn(*this, isLeft);
  } else if (clip == skill2 && e.name == EventName::attack) {
    if (drevmoor != nullptr) {
      if (auto* zone = SkillPool::pool->SpawnAs<TovrikSkill2Anim>(*drevmoor)) zone->OnSpawn(*this, isLeft);
    }
    if (tickrune2 != nullptr) {
      if (auto* orb = SkillPool::pool->SpawnAs<TovrikTickruneSkill2>(*tickrune2)) orb->OnSpawn(*this, isLeft);
    }
  } else if (clip == skill3_1) {
    if (e.name == EventName::move) {
      StopRoutine(skill3_1Coroutine);
      skill3_1Coroutine = StartRoutine(OnSkill3_1(CurrentMainClip()));
    } else if (e.name == EventName::move_end) {
      StopRoutine(skill3_1Coroutine);
      skill3_1Coroutine = {};
    }
  } else if (clip == skill4_2 && e.name == EventName::call) {
    if (skill4 == nullptr) return;
    if (auto* burst = SkillPool::pool->SpawnAs<TovrikSkill4>(*skill4)) burst->OnSpawn(*this, skill4Pos);
  }
}

}  // namespace game
