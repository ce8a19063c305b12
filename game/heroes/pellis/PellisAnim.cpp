#include "game/heroes/pellis/PellisAnim.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/heroes/pellis/PellisArrows.hpp"

namespace game {

int PellisAnim::GroundLane() const { return inLeap_ ? LaneOf(skill2PosPlayer.y) : lane; }

float PellisAnim::RainAngle(const engine::Transform& point) const {
  // The engine's world angle ignores mirroring; a point under her mirrored figure turns the
  // other way, as it is drawn.
  const float mirror = transform().lossyScale().x < 0 ? -1.0f : 1.0f;
  return transform().rotation() + mirror * point.localRotation;
}

void PellisAnim::OnSpawn() {
  RangeHeroAnim::OnSpawn();
  isOnGround = true;
  // A life cut short by the pool leaves these behind.
  isSkill1 = false;
  inLeap_ = false;
  moveSkill2Coroutine = {};
}

const std::string& PellisAnim::AttackClip(int number) const {
  return number == 1 ? attack1 : number == 2 ? attack2 : attack3;
}

const std::shared_ptr<engine::AudioClip>* PellisAnim::AttackAudio(int number) const {
  return number == 1 ? &attack1Audio : number == 2 ? &attack2Audio : &attack3Audio;
}

// --- The basic shot ----------------------------------------------------------------------------

void PellisAnim::BasicHit(int number) {
  if (normalArrow == nullptr || SkillPool::pool == nullptr) return;
  auto* arrow = SkillPool::pool->SpawnAs<ControlPellisNormalArrow>(*normalArrow);
  if (arrow == nullptr) return;
  if (arrow->weapon != nullptr) {
    RangeWeapon& w = *arrow->weapon;
    w.damage = ArmBasicHit(w, true, damage);
    if (isSkill1) {
      // The stance pushes back instead of slowing; the slow rate is left as it was.
      w.efx = Effect::KnockBack;
      w.timeEfx = kStancePushFrames;
    } else {
      w.efx = Effect::Slow;
      w.timeEfx = kSlowSeconds;
      w.rateSlow = kSlowRate;
    }
  }
  engine::Vector3 start = transform().position();
  start.y += number == 1 ? kFirstShotHeight : kShotHeight;
  arrow->OnSpawn(*this, start, isLeft, SideLayer());
}

// --- Events ------------------------------------------------------------------------------------

void PellisAnim::OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  const std::string& clip = trackEntry.animationName();
  if (clip == skill2) {
    if (e.name == EventName::move) {
      if (isOnGround) {
        skill2PosPlayer = transform().position();
        inLeap_ = true;
      }
      StopRoutine(moveSkill2Coroutine);
      moveSkill2Coroutine = StartRoutine(OnSkill2Move(CurrentMainClip()));
    } else if (e.name == EventName::move_end) {
      const bool wasOnGround = isOnGround;
      isOnGround = !isOnGround;
      if (!wasOnGround) {
        // The landing: back exactly where she took off, however far the movers carried her.
        transform().SetPosition(skill2PosPlayer);
        inLeap_ = false;
      }
      StopRoutine(moveSkill2Coroutine);
      moveSkill2Coroutine = {};
    } else if (e.name == EventName::attack) {
      StartRoutine(OnSkill2Attack());
      PlaySound(skill2Audio);
    }
  } else if (clip == skill3) {
    if (e.name == EventName::attack) {
      Skill3Attack();
      PlaySound(skill31Audio);
    }
  } else if (clip == skill4) {
    if (e.name == EventName::attack) {
      Skill4Attack();
      // The ultimate's cooldown runs only once the arrow has left the bow.
      StartCooldownSkill4();
      PlaySound(skill4Audio);
    }
  }
}

// --- Skill 1, the stance -----------------------------------------------------------------------

void PellisAnim::Skill1() {
  if (isDie) return;
  RangeHeroAnim::Skill1();
  StartCooldownSkill1();
  // The stance leaves her free to act, but a tie keeps her feet where they are.
  lockedAttack = false;
  lockedSkill = false;
  if (!isTied) lockedMove = false;
  if (anim != nullptr) {
    anim->state().ClearTrack(EntityAnim::high);
    anim->skeleton().SetToSetupPose();
    anim->state().SetAnimation(EntityAnim::high, skill1, true);
  }
  StartRoutine(OnSkill1());
}

engine::Routine PellisAnim::OnSkill1() {
  isSkill1 = true;
  co_await engine::WaitSeconds{timeSkill1};
  // The first timer to run out ends the stance, whichever press started it.
  isSkill1 = false;
  if (anim != nullptr) {
    anim->state().ClearTrack(EntityAnim::high);
    anim->skeleton().SetToSetupPose();
  }
}

// --- Skill 2, the leap and the rain ------------------------------------------------------------

void PellisAnim::Skill2() {
  RangeHeroAnim::Skill2();
  PressSkill(2, {&skill2, true, true, UseMark::EitherSide, true});
}

engine::Routine PellisAnim::OnSkill2Move(MainClip leap) {
  co_await engine::NextFrame{};
  const bool rising = isOnGround;
  if (StillPlays(leap) && cd != nullptr && cd->activeSelf() == rising) cd->SetActive(!rising);
  // The leap's height depends only on the frames between its events. "move_end" stops this
  // routine; a clip that replaced the leap's ends the move here instead, and she is put back
  // where she took off.
  co_await MoveWithClip(leap, {0, rising ? speedSkill2_1 : -speedSkill2_2, 0});
  moveSkill2Coroutine = {};
  PutBackFromLeap();
}

engine::Routine PellisAnim::OnSkill2Attack() {
  for (int volley = 0; volley < kRainVolleys; ++volley) {
    const float s = isLeft ? 1.0f : -1.0f;
    std::array<ControlPellisSkill2Arrow*, kRainArrows> arrows{};
    for (int k = 0; k < kRainArrows; ++k) {
      const engine::Template* prefab = skill2Arrows[static_cast<std::size_t>(k)];
      const engine::Transform* point = skill2Pos[static_cast<std::size_t>(k)];
      if (prefab == nullptr || SkillPool::pool == nullptr) continue;
      ControlPellisSkill2Arrow* arrow = SkillPool::pool->SpawnAs<ControlPellisSkill2Arrow>(*prefab);
      if (arrow == nullptr) continue;
      engine::Transform& t = arrow->transform();
      if (point != nullptr) {
        t.SetPosition(point->position());
        t.SetRotation(RainAngle(*point));
      }
      // Positions 2 and 4 are drawn upside down, so the rain does not look combed.
      t.localScale = {s, (k == 2 || k == 4) ? -1.0f : 1.0f, 1};
      arrows[static_cast<std::size_t>(k)] = arrow;
    }
    for (ControlPellisSkill2Arrow* arrow : arrows) {
      if (arrow != nullptr) arrow->OnSpawn(*this);
    }
    co_await engine::WaitSeconds{timeSkill2Attack};
  }
}

void PellisAnim::CutLeap() {
  StopRoutine(moveSkill2Coroutine);
  moveSkill2Coroutine = {};
  PutBackFromLeap();
}

void PellisAnim::PutBackFromLeap() {
  if (!inLeap_) return;
  inLeap_ = false;
  isOnGround = true;
  transform().SetPosition(skill2PosPlayer);
  if (cd != nullptr) cd->SetActive(true);
}

// --- Skill 3, the hawk -------------------------------------------------------------------------

void PellisAnim::Skill3() {
  RangeHeroAnim::Skill3();
  PressSkill(3, {&skill3, false, true, UseMark::EitherSide});
}

void PellisAnim::Skill3Attack() {
  if (skill3Hawk == nullptr || SkillPool::pool == nullptr) return;
  auto* hawk = SkillPool::pool->SpawnAs<PellisSkill3>(*skill3Hawk);
  if (hawk == nullptr) return;
  engine::Vector3 start = transform().position();
  start.x += isLeft ? -kHawkOffset.x : kHawkOffset.x;
  start.y += kHawkOffset.y;
  hawk->OnSpawn(*this, start, isLeft);
}

// --- Skill 4, the stun arrow -------------------------------------------------------------------

void PellisAnim::Skill4() {
  RangeHeroAnim::Skill4();
  PressSkill(4, {&skill4, false, false, UseMark::None, false, kFastClipFactor});
}

void PellisAnim::Skill4Attack() {
  if (skill4Arrow == nullptr || SkillPool::pool == nullptr) return;
  auto* arrow = SkillPool::pool->SpawnAs<PellisSkill4Arrow>(*skill4Arrow);
  if (arrow == nullptr) return;
  engine::Vector3 start = transform().position();
  start.y += kUltimateHeight;
  arrow->OnSpawn(*this, start, isLeft);
}

// --- What cuts her short -----------------------------------------------------------------------

void PellisAnim::StopSlip() {
  StopRoutine(slipcoroutine);
  slipcoroutine = {};
}

void PellisAnim::Die() {
  if (isDie) return;
  RangeHeroAnim::Die();
  StopStun();
  StopSlip();
  CutLeap();
}

void PellisAnim::KnockBack() {
  if (isDie) return;
  CutLeap();
  RangeHeroAnim::KnockBack();
}

void PellisAnim::Tied(float time) {
  RangeHeroAnim::Tied(time);
  CutLeap();
}

void PellisAnim::Stun(float time) {
  if (isDie) return;
  CutLeap();
  RangeHeroAnim::Stun(time);
}

bool PellisAnim::DashInterrupted() const {
  // The stop-watch freeze also ends her dash.
  return RangeHeroAnim::DashInterrupted() || isStopWatch;
}

}  // namespace game
