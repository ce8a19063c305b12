#include "game/heroes/dunna/DunnaAnim.hpp"

#include <algorithm>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/screen/UIGameplay.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

void DunnaAnim::SetupPose() {
  if (anim != nullptr) anim->skeleton().SetToSetupPose();
}

void DunnaAnim::ShowCd() {
  if (!cdHidden_) return;
  cdHidden_ = false;
  if (cd != nullptr) cd->SetActive(true);
}

void DunnaAnim::OnSpawn() {
  // A charge, a dash or a slam of the last life leaves nothing behind.
  isSkill1 = false;
  rangeSkill1 = 0;
  speedRedution = 0;
  skill1Coroutine = {};
  cdHidden_ = false;
  MeleeHeroAnim::OnSpawn();
  if (slamArea != nullptr) slamArea->SetEnabled(false);
}

void DunnaAnim::BasicHit(int /*number*/) { StartRoutine(BasicHitWhenShown(kComboSlot, kHitDelay)); }

void DunnaAnim::Attack() {
  if (isDie) return;
  MeleeHeroAnim::Attack();
  // Every punch plays at her attack speed, raised while her buff runs.
  if (anim == nullptr) return;
  if (engine::TrackEntry* entry = anim->state().GetCurrent(EntityAnim::main)) entry->timeScale = attackSpeed;
}

void DunnaAnim::CopyLanes(const std::string& clip) {
  if (AttackNumber(clip) != 0) CopyLane(kComboSlot);
  if (clip == skill1_4) {
    CopyLane(kDashSlot);
    if (dashWeapon != nullptr) dashWeapon->damage = CountDamageSkill(0);
  }
  if (clip == skill3) CopyLane(kPunchSlot);
  if (clip == skill4) CopyLane(kSlamSlot);
}

void DunnaAnim::OnStart(engine::TrackEntry& trackEntry) {
  MeleeHeroAnim::OnStart(trackEntry);
  // Whatever takes the main track from the slam (a stun, a push, a throw, death) brings the
  // cooldown display back.
  if (trackEntry.trackIndex() == EntityAnim::main && trackEntry.animationName() != skill4) ShowCd();
}

bool DunnaAnim::IsOverlayClip(const std::string& clip) const { return clip == skill1_2 || clip == skill1_4; }

bool DunnaAnim::HidesBody(const std::string& clip) const {
  return clip == skill1_3 || clip == skill1_5 || clip == skill4;
}

bool DunnaAnim::NextStage(const std::string& clip) {
  if (clip == skill1_1) {
    // A wind-up that ends under a status starts no charge: the charge would free her feet.
    if (!ChargeCut()) {
      StartRoutine(OnSkill1_2(), skill1Coroutine);
    } else if (anim != nullptr) {
      anim->state().ClearTrack(EntityAnim::high);
    }
    return true;
  }
  if (clip == skill1_3) {
    Skill1_4();
    return true;
  }
  return false;
}

void DunnaAnim::OnComplete(engine::TrackEntry& trackEntry) {
  const std::string& clip = trackEntry.animationName();
  if (clip == skill1_5 && !isDie) StartRoutine(Passive());
  MeleeHeroAnim::OnComplete(trackEntry);
  if (clip == skill4) ShowCd();
}

// --- Skill 1: the charged dash punch -------------------------------------------------------------

bool DunnaAnim::ChargeCut() const { return isThrownAway || isStun || isDie || isKnockBack; }

void DunnaAnim::Skill1() {
  MeleeHeroAnim::Skill1();
  if (isDie || isTied) return;
  PlaySound(skill11);
  SetupPose();
  lockedAttack = true;
  lockedSkill = true;
  lockedMove = false;
  // The wind-up plays over her idle or walk; the cooldown waits for the punch.
  Play(EntityAnim::high, skill1_1, false);
}

Routine DunnaAnim::OnSkill1_2() {
  lockedAttack = true;
  lockedSkill = true;
  lockedMove = false;  // she walks while charging
  isSkill1 = true;
  Play(EntityAnim::high, skill1_2, true);
  rangeSkill1 = minRangeSkill1;
  speedRedution = speed * rateSpeedReduction;
  speed -= speedRedution;
  const int budget =
      gameObject()->tag == Tags::player ? kFullSteps : engine::Random::Range(kLeastComputerSteps, kFullSteps);
  int steps = 0;
  while (!ChargeCut()) {
    co_await WaitSeconds{timeSkill1 / kStepsPerWait};
    rangeSkill1 += (maxRangeSkill1 - kRangeOffset) / static_cast<float>(kFullSteps);
    if (++steps == budget) break;
  }
  if (!ChargeCut()) Skill1_3();
  isSkill1 = false;
  skill1Coroutine = {};
  ClearMix();
}

void DunnaAnim::ClearMix() {
  if (anim != nullptr) anim->state().ClearTrack(EntityAnim::high);
  SetupPose();
  speed += speedRedution;
  // Given back once: a second call changes nothing.
  speedRedution = 0;
}

void DunnaAnim::Skill1_3() {
  // The cooldown starts with the punch; she cannot be touched until the finish ends.
  if (!PressSkill(1, {.clip = &skill1_3, .hidesBody = true})) return;
  isSkill1 = false;
}

void DunnaAnim::Skill1_4() {
  if (isDie) return;
  PlaySound(skill12);
  if (!PressSkill(1, {.clip = &skill1_4, .cooldownAtPress = false, .hidesBody = true, .loop = true})) return;
  StopRoutine(skill1Coroutine);
  StartRoutine(OnSkill1_4(), skill1Coroutine);
}

Routine DunnaAnim::OnSkill1_4() {
  float covered = 0;
  float step = speedSkill1;
  lockedAttack = true;
  lockedSkill = true;
  lockedMove = true;
  for (;;) {
    if (isStun || isKnockBack || isThrownAway || isDie) {
      // The status plays its own clip and frees her when it ends.
      skill1Coroutine = {};
      co_return;
    }
    if (isTied) {
      // A tie stops the dash where she is; the finish then frees everything but her feet.
      skill1Coroutine = {};
      Skill1_5();
      co_return;
    }
    engine::Vector3 p = transform().position();
    p.x += transform().localScale.x > 0 ? -step : step;
    // Never off the battlefield.
    if (ControlGame::ins != nullptr) p.x = std::clamp(p.x, ControlGame::ins->leftDown.x, ControlGame::ins->upRight.x);
    transform().SetPosition(p);
    covered += step;
    if (covered >= rangeSkill1) {
      Skill1_5();
      skill1Coroutine = {};
      co_return;
    }
    step += a;
    co_await NextFrame{};
  }
}

void DunnaAnim::Skill1_5() { PressSkill(1, {.clip = &skill1_5, .cooldownAtPress = false, .hidesBody = true}); }

void DunnaAnim::SpendCharge() {
  if (!isSkill1) return;
  isSkill1 = false;
  StartCooldownSkill1();
}

void DunnaAnim::Stun(float time) {
  if (isDie) return;
  MeleeHeroAnim::Stun(time);
  SpendCharge();
}

void DunnaAnim::KnockBack() {
  if (isDie) return;
  MeleeHeroAnim::KnockBack();
  SpendCharge();
}

// --- Skills 2 to 4 and the passive ---------------------------------------------------------------

void DunnaAnim::Skill2() {
  MeleeHeroAnim::Skill2();
  if (isDie) return;
  PlaySound(skill2Audio);
  StartCooldownSkill2();
  StartRoutine(OnSkill2());
}

Routine DunnaAnim::OnSkill2() {
  attackSpeed += speedSkill2;
  co_await WaitSeconds{timeSkill2};
  attackSpeed -= speedSkill2;
}

void DunnaAnim::Skill3() {
  MeleeHeroAnim::Skill3();
  if (isDie) return;
  StartRoutine(Passive());
  PressSkill(3, {.clip = &skill3});
}

void DunnaAnim::Skill4() {
  MeleeHeroAnim::Skill4();
  if (!PressSkill(4, {.clip = &skill4, .refusedWhileTied = true, .hidesBody = true})) return;
  if (cd != nullptr) {
    cd->SetActive(false);
    cdHidden_ = true;
  }
}

Routine DunnaAnim::OnSkill4() {
  if (slamArea == nullptr) co_return;
  slamArea->SetEnabled(true);
  for (int i = 0; i < kSlamFrames; ++i) co_await NextFrame{};
  if (Weapon* weapon = Slot(kSlamSlot)) weapon->DealDamage(CountDamageSkill(3));
  slamArea->SetEnabled(false);
}

Routine DunnaAnim::Passive() {
  const int bonus = engine::Round(static_cast<float>(maxHP) * kArmourShare);
  armor += bonus;
  const bool user = gameObject()->tag == Tags::player;
  if (user && UIGameplay::ins != nullptr) UIGameplay::ins->UpdateHPBar();
  co_await WaitSeconds{kArmourSeconds};
  // Damage taken meanwhile used the armour first: the removal takes no more than is left.
  armor = std::max(0, armor - bonus);
  if (user && UIGameplay::ins != nullptr) UIGameplay::ins->UpdateHPBar();
}

// --- Events ------------------------------------------------------------------------------------

void DunnaAnim::OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  if (e.name != EventName::attack) return;
  const std::string& clip = trackEntry.animationName();
  if (clip == skill3) {
    StartRoutine(SkillHitWhenShown(kPunchSlot, kHitDelay, CountDamageSkill(2)));
    PlaySound(skill3Audio);
  } else if (clip == skill4) {
    StartRoutine(OnSkill4());
    PlaySound(skill4Audio);
  }
}

}  // namespace game
