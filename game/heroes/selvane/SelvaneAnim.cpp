/*
 * Turns skill presses into clips, and the events inside those clips into movement, hits and waves.
 * Skill1 to Skill3 start their clips through PressSkill, and OnClipEvent later launches the dash
 * mover, the delayed hits or SendWave. Skill4 spawns its imprint at the press instead. Two members
 * carry state between events: skill1Coroutine lets move_end stop what move started, and
 * skill3Count pairs successive slashes with the two wave templates.
 */
#include "game/heroes/selvane/SelvaneAnim.hpp"

#include <algorithm>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/data/EventName.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/heroes/selvane/SelvaneImprint.hpp"
#include "game/heroes/selvane/SelvaneSkill3.hpp"

namespace game {

void SelvaneAnim::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
  // A missing clip or sound manager means silence, so callers need not test for either.
  if (clip != nullptr && SoundManager::ins != nullptr) SoundManager::ins->PlayEffect(clip, 1, 0, false);
}

void SelvaneAnim::OnSpawn() {
  MeleeHeroAnim::OnSpawn();
  // A life that ended between the two slashes leaves 1 here, and the next life would then begin
  // with the second wave.
  skill3Count = 0;
  // A strike cut short by the pool leaves its handle behind.
  skill1Coroutine = {};
}

// The slashes share one slot and one delay, so the number is not needed.
void SelvaneAnim::BasicHit(int /*number*/) { StartRoutine(BasicHitAfter(kComboSlot, kComboHitFrames)); }

// The guard's lane is not copied here but in OnClipEvent, when its attack event arrives.
void SelvaneAnim::CopyLanes(const std::string& clip) {
  if (AttackNumber(clip) != 0) CopyLane(kComboSlot);
  if (clip == skill1) CopyLane(kStrikeSlot);
}

// --- Skills ------------------------------------------------------------------------------------

void SelvaneAnim::Skill1() {
  MeleeHeroAnim::Skill1();
  PressSkill(1, {&skill1, true, true, UseMark::UserHeroOnly});
}

void SelvaneAnim::Skill2() {
  MeleeHeroAnim::Skill2();
  if (isDie) return;
  PlaySound(skill21);
  PressSkill(2, {&skill2, false, true, UseMark::UserHeroOnly, true});
}

void SelvaneAnim::Skill3() {
  MeleeHeroAnim::Skill3();
  PressSkill(3, {&skill3_1, false, true, UseMark::None, false, kFastClipFactor});
}

void SelvaneAnim::Skill3_2() {
  // The second slash belongs to the same press: no second cooldown.
  PressSkill(3, {&skill3_2, false, false, UseMark::None, false, kFastClipFactor});
}

// Chains the first slash into the second. For skill3_2 it returns false, so the chain ends there.
bool SelvaneAnim::NextStage(const std::string& clip) {
  if (clip != skill3_1) return false;
  Skill3_2();
  return true;
}

void SelvaneAnim::Skill4() {
  MeleeHeroAnim::Skill4();
  if (isDie || skill4Imprint == nullptr || SkillPool::pool == nullptr) return;
  PlayerAnim* target = nullptr;
  if (IsUserHero()) {
    if (engine::Transform* nearest = NearestEnemy()) target = nearest->gameObject()->GetComponent<PlayerAnim>();
  } else if (ControlGame::ins != nullptr) {
    // The computer side always marks the user's hero, wherever it stands, while it fights on.
    target = ControlGame::ins->player;
  }
  // NearestEnemy has already filtered the user's target, but the computer's comes straight from
  // ControlGame and may be null, dead or inactive.
  if (target == nullptr || target->isDie || !target->gameObject()->activeInHierarchy()) return;
  auto* imprint = SkillPool::pool->SpawnAs<SelvaneImprint>(*skill4Imprint, &target->transform());
  if (imprint == nullptr) return;
  imprint->OnSpawn(*target);
  imprint->transform().localPosition = {0, 0, 0};
  // The cooldown starts last, so a press that finds no target or gets no imprint from the pool
  // does not start it.
  StartCooldownSkill4();
}

engine::Transform* SelvaneAnim::NearestEnemy() {
  if (ControlGame::ins == nullptr) return nullptr;
  const engine::Vector3 here = transform().position();
  PlayerAnim* best = nullptr;
  float bestDistance = 0;
  for (PlayerAnim* candidate : ControlGame::ins->activeEnemys) {
    if (candidate == nullptr || candidate->isDie || !candidate->gameObject()->activeInHierarchy()) continue;
    const float d = (candidate->transform().position() - here).Magnitude();
    if (best == nullptr || d < bestDistance) {
      best = candidate;
      bestDistance = d;
    }
  }
  // The negated less-than also refuses a distance of exactly 5, and a NaN; 4.9 passes.
  if (best == nullptr || !(bestDistance < kImprintReach)) return nullptr;
  return &best->transform();
}

// --- Events ------------------------------------------------------------------------------------

void SelvaneAnim::OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  const std::string& clip = trackEntry.animationName();
  if (clip == skill1) {
    if (e.name == EventName::move) {
      // Stopping the old mover first keeps a repeated move event from running two at once, which
      // would double her speed.
      StopRoutine(skill1Coroutine);
      skill1Coroutine = StartRoutine(OnSkill1());
    } else if (e.name == EventName::move_end) {
      StopRoutine(skill1Coroutine);
    } else if (e.name == EventName::attack) {
      StartRoutine(SkillHitAfter(kStrikeSlot, kStrikeHitFrames, CountDamageSkill(0)));
    }
  } else if (clip == skill2) {
    if (e.name == EventName::attack) {
      CopyLane(kGuardSlot);
      StartRoutine(SkillHitWhenShown(kGuardSlot, kGuardHitDelay, CountDamageSkill(1)));
    }
  } else if (clip == skill3_1 || clip == skill3_2) {
    // Both slash clips lead to the same call; the wave is chosen by skill3Count, not by the clip's
    // name.
    if (e.name == EventName::attack) SendWave();
  }
}

engine::Routine SelvaneAnim::OnSkill1() {
  // The strike belongs to its clip: a stun, a push, a throw, a tie, her death or any clip that
  // takes over ends it.
  const engine::TrackEntry* entry = anim != nullptr ? anim->state().GetCurrent(EntityAnim::main) : nullptr;
  if (entry == nullptr) co_return;
  // The generation is kept with the pointer so that a later clip in the same entry object is not
  // taken for this strike.
  const uint64_t generation = entry->generation();
  // The direction is fixed at the start, so turning during the dash does not bend it.
  const float direction = isLeft ? -1.0f : 1.0f;
  for (;;) {
    if (isStun || isKnockBack || isThrownAway || isTied || isDie) co_return;
    if (!anim->state().IsCurrent(entry, generation)) co_return;
    engine::Vector3 p = transform().position();
    // With speedSkill1 at 5.5 a step is 0.5, or -0.5 when she faces left. The divisor sets the
    // step's size, not the number of steps: the loop runs until move_end or one of the tests above
    // stops it.
    p.x += direction * speedSkill1 / kStrikeSteps;
    // Never off the battlefield.
    if (ControlGame::ins != nullptr) p.x = std::clamp(p.x, ControlGame::ins->leftDown.x, ControlGame::ins->upRight.x);
    transform().SetPosition(p);
    co_await engine::WaitSeconds{kStrikeStepSeconds};
  }
}

void SelvaneAnim::SendWave() {
  // From 0 the count becomes 1 and the first wave goes out; from 1 it returns to 0 and the second
  // does. It advances even if no wave can be spawned, which keeps sound and slash in step.
  const int c = skill3Count;
  skill3Count = c + 1;
  const engine::Template* prefab = skill3_1Anim;
  const std::shared_ptr<engine::AudioClip>* sound = &skill31;
  if (c != 0) {
    skill3Count = 0;
    prefab = skill3_2Anim;
    sound = &skill32;
  }
  if (prefab != nullptr && SkillPool::pool != nullptr) {
    if (auto* wave = SkillPool::pool->SpawnAs<SelvaneSkill3>(*prefab)) {
      // Without a designer's spawn point the wave starts at her own position.
      wave->OnSpawn(*this, posSkill3 != nullptr ? posSkill3->position() : transform().position());
    }
  }
  PlaySound(*sound);
}

}  // namespace game
