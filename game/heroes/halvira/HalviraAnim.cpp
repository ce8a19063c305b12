#include "game/heroes/halvira/HalviraAnim.hpp"

#include <algorithm>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/input/GetInput.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/halvira/HalviraSkill2.hpp"
#include "game/heroes/halvira/HalviraSkill4.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

void HalviraAnim::SetupPose() {
  if (anim != nullptr) anim->skeleton().SetToSetupPose();
}

void HalviraAnim::OnSpawn() {
  // A shield dash cut off by the pool leaves a stale handle behind.
  skill1Coroutine = {};
  MeleeHeroAnim::OnSpawn();
}

bool HalviraAnim::StepWithinField(float dx) {
  engine::Vector3 p = transform().position();
  const float wanted = p.x + dx;
  p.x = wanted;
  if (const ControlGame* cg = ControlGame::ins) p.x = std::clamp(wanted, cg->leftDown.x, cg->upRight.x);
  transform().SetPosition(p);
  return p.x == wanted;
}

// --- Combo ---------------------------------------------------------------------------------------

void HalviraAnim::BasicHit(int number) {
  // Each hit names her as its attacker and carries her BloodScent from the hit itself on.
  if (number < 3) {
    StartRoutine(BasicHitWhenShown(kComboSlot, kComboHitDelay));
    return;
  }
  if (Weapon* bash = Slot(kBashSlot)) bash->efx = Effect::None;
  StartRoutine(BasicHitWhenShown(kBashSlot, kHit3Delay));
}

void HalviraAnim::CopyLanes(const std::string& clip) {
  const int number = AttackNumber(clip);
  if (number == 1 || number == 2) CopyLane(kComboSlot);
  if (number == 3 || clip == skill3_1) CopyLane(kBashSlot);
  if (clip == skill1) CopyLane(kDashSlot);
}

void HalviraAnim::OnStart(engine::TrackEntry& trackEntry) {
  MeleeHeroAnim::OnStart(trackEntry);
  if (trackEntry.animationName() != skill2_3) return;
  // The burst's own clip ends a shield dash or a dash that is still moving her.
  StopRoutine(skill1Coroutine);
  StopRoutine(slipcoroutine);
}

// --- Skill 1: the shield dash --------------------------------------------------------------------

void HalviraAnim::Skill1() {
  MeleeHeroAnim::Skill1();
  if (isDie || isTied) return;
  PlaySound(skill1Audio);
  PressSkill(1, {&skill1, true, true, UseMark::None});
}

Routine HalviraAnim::OnSkill1(MainClip dash) {
  // The dash belongs to its clip: its "move-end", the clip's end or any clip that replaces it
  // stops it, and so does a side of the battlefield.
  for (;;) {
    if (MoverCut() || isTied || !StillPlays(dash)) co_return;
    if (!StepWithinField(isLeft ? -speedSkill1 : speedSkill1)) co_return;
    co_await WaitSeconds{kDashStepSeconds};
  }
}

// --- Skill 2: the shield and its burst -----------------------------------------------------------

void HalviraAnim::Skill2() {
  MeleeHeroAnim::Skill2();
  if (isDie) return;
  PlaySound(skill21Audio);
  if (!PressSkill(2, {&skill2_1, false, true, UseMark::None})) return;
  Skill2_1_mix();
}

void HalviraAnim::Skill2_1_mix() {
  Play(EntityAnim::high, skill2_1_mix, false);
  SetupPose();
}

void HalviraAnim::Skill2_2() {
  Play(EntityAnim::high, skill2_2, true);
  StartRoutine(OnSkill2());
}

Routine HalviraAnim::OnSkill2() {
  co_await WaitSeconds{timeskill2};
  if (anim != nullptr) anim->state().ClearTrack(EntityAnim::high);
  SetupPose();
  Skill2_3();
  Skill2_3_mix();
}

void HalviraAnim::Skill2_3() {
  if (skill2Explo != nullptr && SkillPool::pool != nullptr) {
    if (auto* burst = SkillPool::pool->SpawnAs<HalviraSkill2>(*skill2Explo)) {
      burst->OnSpawn(*this, transform().position() + engine::Vector3{0, kBurstHeight, 0});
    }
  }
  PlaySound(skill22Audio);
  if (IsUserHero()) {
    // A walk held on the keys stops here until its key is pressed again.
    if (auto* input = GetComponent<GetInput>()) input->isLeft = input->isRight = input->isUp = input->isDown = false;
  }
  // Free, she plays the burst; in the middle of another action (or stunned, or dead) she stays
  // in it and only the burst goes off.
  if (!lockedSkill && !isDie) PressSkill(2, {&skill2_3, false, false, UseMark::None});
  SetupPose();
}

void HalviraAnim::Skill2_3_mix() {
  if (isDie) return;
  Play(EntityAnim::high, skill2_3_mix, false);
  SetupPose();
}

// --- Skill 3: the bash and the charge ------------------------------------------------------------

void HalviraAnim::Skill3() {
  MeleeHeroAnim::Skill3();
  if (isDie || isTied) return;
  // Untouchable from the bash to the end of the charge.
  PressSkill(3, {&skill3_1, true, true, UseMark::None, true});
}

void HalviraAnim::Skill3_2() { PressSkill(3, {&skill3_2, false, false, UseMark::None, true}); }

void HalviraAnim::Skill3_3() {
  if (!PressSkill(3, {&skill3_3, false, false, UseMark::None, true, 0, true})) return;
  StartRoutine(OnSkill3(CurrentMainClip()));
}

Routine HalviraAnim::OnSkill3(MainClip charge) {
  // The direction is the one she faced when the charge began.
  const float step = isLeft ? -speedSkill3 : speedSkill3;
  for (int i = 0; i < kChargeSteps; ++i) {
    // A stun, a push, a throw or her death plays its own clip and gives the hurtbox back (unless
    // she died); the charge ends there without its last stage.
    if (MoverCut() || !StillPlays(charge)) co_return;
    // A tie stops her where she is; the charge still ends and frees all but her feet.
    if (isTied) break;
    if (!StepWithinField(step)) break;
    co_await NextFrame{};
  }
  if (!MoverCut() && StillPlays(charge)) Skill3_4();
}

void HalviraAnim::Skill3_4() {
  PressSkill(3, {&skill3_4, false, false, UseMark::None, true});
  SetupPose();
}

// --- Skill 4: the beam ---------------------------------------------------------------------------

void HalviraAnim::Skill4() {
  MeleeHeroAnim::Skill4();
  PressSkill(4, {&skill4, false, true, UseMark::UserHeroOnly});
}

// --- Stages and events ---------------------------------------------------------------------------

bool HalviraAnim::IsOverlayClip(const std::string& clip) const {
  return clip == skill2_2 || clip == skill2_3_mix || clip == skill3_3;
}

bool HalviraAnim::HidesBody(const std::string& clip) const {
  return clip == skill3_1 || clip == skill3_2 || clip == skill3_4;
}

bool HalviraAnim::NextStage(const std::string& clip) {
  if (clip == skill2_1_mix) {
    Skill2_2();
    return true;
  }
  if (clip == skill3_2) {
    Skill3_3();
    return true;
  }
  return false;
}

void HalviraAnim::OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  const std::string& clip = trackEntry.animationName();
  if (clip == skill1) {
    if (e.name == EventName::move) {
      StopRoutine(skill1Coroutine);
      skill1Coroutine = StartRoutine(OnSkill1(CurrentMainClip()));
    } else if (e.name == EventName::move_end) {
      // With no dash running (already stopped, or never started) this changes nothing.
      StopRoutine(skill1Coroutine);
      skill1Coroutine = {};
    } else if (e.name == EventName::attack) {
      if (auto* shield = dynamic_cast<RangeWeapon*>(Slot(kDashSlot))) shield->damage = CountDamageSkill(0);
    }
  } else if (clip == skill3_1) {
    if (e.name == EventName::attack) {
      if (Weapon* bash = Slot(kBashSlot)) bash->efx = Effect::Stun;
      StartRoutine(SkillHitWhenShown(kBashSlot, kBashHitDelay, CountDamageSkill(1)));
    }
    // The follow-through replaces the bash: none of the bash's later events is raised.
    if (e.name == EventName::call) Skill3_2();
    PlaySound(skill3Audio);
  } else if (clip == skill4 && e.name == EventName::call) {
    if (skill4Explo == nullptr || SkillPool::pool == nullptr) return;
    if (auto* beam = SkillPool::pool->SpawnAs<HalviraSkill4>(*skill4Explo)) {
      beam->OnSpawn(*this, transform().position() + engine::Vector3{0, kBeamHeight, 0});
    }
  }
}

}  // namespace game
