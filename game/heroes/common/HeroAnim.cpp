#include "game/heroes/common/HeroAnim.hpp"

#include "engine/animation/AfterImageTrail.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/sound/SoundManager.hpp"

namespace game {

template <class Base>
void HeroAnim<Base>::LockAll() {
  this->lockedAttack = true;
  this->lockedSkill = true;
  this->lockedMove = true;
}

template <class Base>
void HeroAnim<Base>::SetupPose() {
  if (this->anim != nullptr) this->anim->skeleton().SetToSetupPose();
}

template <class Base>
engine::TrackEntry* HeroAnim<Base>::Play(int track, const std::string& clip, bool loop) {
  if (this->anim == nullptr) return nullptr;
  if (track == EntityAnim::main) ShowHiddenBody();
  this->anim->state().ClearTrack(track);
  return this->anim->state().SetAnimation(track, ClipNow(clip), loop);
}

template <class Base>
typename HeroAnim<Base>::MainClip HeroAnim<Base>::CurrentMainClip() const {
  if (this->anim == nullptr) return {};
  const engine::TrackEntry* entry = this->anim->state().GetCurrent(EntityAnim::main);
  return entry != nullptr ? MainClip{entry, entry->generation()} : MainClip{};
}

template <class Base>
bool HeroAnim<Base>::StillPlays(const MainClip& clip) const {
  return clip.entry != nullptr && this->anim != nullptr &&
         this->anim->state().IsCurrent(clip.entry, clip.generation);
}

template <class Base>
engine::Routine HeroAnim<Base>::MoveWithClip(MainClip clip, engine::Vector3 perFrame) {
  // A fixed distance per frame: how far the hero goes depends only on the frames it moves.
  while (StillPlays(clip)) {
    this->transform().localPosition += perFrame;
    co_await engine::NextFrame{};
  }
}

template <class Base>
engine::TrackEntry* HeroAnim<Base>::PlayWalk() {
  engine::TrackEntry* entry = Play(EntityAnim::main, this->move, true);
  if (entry != nullptr) entry->timeScale = this->moveSpeed;
  return entry;
}

template <class Base>
engine::Routine HeroAnim<Base>::AddSpeed(float rate, float seconds) {
  const float a = this->speed * rate;
  const float b = this->moveSpeed * rate;
  this->speed += a;
  this->moveSpeed += b;
  co_await engine::WaitSeconds{seconds};
  this->speed -= a;
  this->moveSpeed -= b;
}

template <class Base>
int HeroAnim<Base>::AttackNumber(const std::string& clip) const {
  const int n = ComboLength();
  for (int k = 1; k <= n; ++k) {
    if (AttackClip(k) == clip) return k;
  }
  return 0;
}

template <class Base>
int HeroAnim<Base>::SideLayer() const {
  return this->gameObject()->tag == Tags::player ? Weapon::kPlayerWeaponLayer : Weapon::kEnemyWeaponLayer;
}

template <class Base>
void HeroAnim<Base>::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip != nullptr && SoundManager::ins != nullptr) SoundManager::ins->PlayEffect(clip, 1, 0, false);
}

template <class Base>
void HeroAnim<Base>::OnSpawn() {
  Base::OnSpawn();
  // A dash cut short by the pool leaves a stale handle behind.
  slipcoroutine = {};
  bodyHiddenBySkill_ = false;
}

template <class Base>
void HeroAnim<Base>::ShowHiddenBody() {
  if (!bodyHiddenBySkill_) return;
  bodyHiddenBySkill_ = false;
  if (this->body != nullptr && !this->isDie) this->body->SetActive(true);
}

// --- Idle, move, knock-back, death -------------------------------------------------------------

template <class Base>
void HeroAnim<Base>::Idle() {
  // A dead hero keeps playing its death until the fade takes it away.
  if (this->isDie) return;
  Base::Idle();
  if (Poses().idle) SetupPose();
  Play(EntityAnim::main, this->idle, true);
}

template <class Base>
void HeroAnim<Base>::Move() {
  if (this->isDie) return;
  Base::Move();
  if (Poses().move) SetupPose();
  Play(EntityAnim::main, this->move, true);
}

template <class Base>
void HeroAnim<Base>::KnockBack() {
  if (this->isDie) return;
  Base::KnockBack();
  ShowHiddenBody();
  LockAll();
  SetupPose();
  Play(EntityAnim::main, this->knock_back, true);
}

template <class Base>
void HeroAnim<Base>::Die() {
  // A second death would restart the fade and despawn the hero twice.
  if (this->isDie) return;
  Base::Die();
  Play(EntityAnim::main, this->die, false);
  SetupPose();
  this->StopRoutine(this->stunCoroutine);
  this->stunCoroutine = {};
  this->StopRoutine(slipcoroutine);
  slipcoroutine = {};
}

// --- Combo counter and animation events --------------------------------------------------------

template <class Base>
void HeroAnim<Base>::Attack() {
  if (this->isDie) return;
  Base::Attack();
  this->isAttack = false;
  this->attackCount += 1;
  if (this->anim != nullptr) this->anim->state().ClearTrack(EntityAnim::main);
  if (this->attackCount > ComboLength()) this->attackCount = 1;
  if (Poses().attack) SetupPose();
  Play(EntityAnim::main, AttackClip(this->attackCount), false);
}

template <class Base>
void HeroAnim<Base>::OnEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  Base::OnEvent(trackEntry, e);
  const int number = AttackNumber(PlainClip(trackEntry.animationName()));
  if (number == 0) {
    OnClipEvent(trackEntry, e);
    return;
  }
  if (e.name == EventName::call) {
    if (this->isAttack) Attack();
  } else if (e.name == EventName::attack) {
    BasicHit(number);
    const std::shared_ptr<engine::AudioClip>* sound = AttackAudio(number);
    if (sound != nullptr && *sound != nullptr && SoundManager::ins != nullptr) {
      SoundManager::ins->PlayEffect(*sound, 1, 0, false);
    }
  }
}

template <class Base>
int HeroAnim<Base>::BasicHitDamage(float amount) {
  if (!this->isFuryfang) return engine::Round(amount);
  const int boosted = engine::Round(amount * FuryfangFactor());
  this->furyfangCount += 1;
  // Every switch-on of the boost gives exactly three boosted hits.
  if (this->furyfangCount >= kFuryfangHits) {
    this->isFuryfang = false;
    this->furyfangCount = 0;
  }
  return boosted;
}

// --- Skill press -------------------------------------------------------------------------------

template <class Base>
bool HeroAnim<Base>::PressSkill(int skill, const SkillPress& press) {
  if (this->isDie) return false;
  if (press.refusedWhileTied && this->isTied) return false;
  if (press.cooldownAtPress) {
    switch (skill) {
      case 1: this->StartCooldownSkill1(); break;
      case 2: this->StartCooldownSkill2(); break;
      case 3: this->StartCooldownSkill3(); break;
      case 4: this->StartCooldownSkill4(); break;
      default: break;
    }
  }
  if (press.mark == UseMark::EitherSide || (press.mark == UseMark::UserHeroOnly && this->IsUserHero())) {
    this->StartRoutine(this->OnUseSkill());
  }
  LockAll();
  if (press.setupPose) SetupPose();
  // The clip first: it replaces what the main track played, which gives back a hurtbox that
  // clip had hidden; this skill then hides it for itself.
  engine::TrackEntry* entry = press.clip != nullptr ? Play(EntityAnim::main, *press.clip, press.loop) : nullptr;
  if (press.hidesBody && this->body != nullptr) {
    this->body->SetActive(false);
    bodyHiddenBySkill_ = true;
  }
  if (entry != nullptr && press.speedFactor != 0) entry->timeScale = this->timeScaleAnim * press.speedFactor;
  return true;
}

// --- Completion dispatcher ---------------------------------------------------------------------

template <class Base>
void HeroAnim<Base>::OnComplete(engine::TrackEntry& trackEntry) {
  Base::OnComplete(trackEntry);
  const std::string& clip = PlainClip(trackEntry.animationName());
  // 1: a combo not chained before its clip ends starts again at hit 1 (the gunner's cycle goes on).
  if (AttackNumber(clip) != 0 && !this->KeepsAttackCountWhenHit()) this->attackCount = 0;
  // 2
  if (clip == this->move || clip == this->stun || clip == this->idle) return;
  // 3
  if (clip == this->die) {
    if (this->isDie) this->StartRoutine(DieEffect());
    return;
  }
  // 4
  if (clip == this->slip_2 || IsOverlayClip(clip)) return;
  // 5
  if (HidesBody(clip) && this->body != nullptr && !this->isDie) {
    this->body->SetActive(true);
    bodyHiddenBySkill_ = false;
  }
  // 6
  if (clip == this->slip_1) {
    Slip_2();
    return;
  }
  if (NextStage(clip)) return;
  // 7
  if (clip == this->knock_back) return;
  // 8
  if (clip == this->mix_hit) {
    this->isHit = false;
    return;
  }
  // 9
  DefaultComplete();
}

template <class Base>
void HeroAnim<Base>::DefaultComplete() {
  // The throw and the stun unlock the hero when they end; nothing frees a dead one.
  if (this->isThrownAway || this->isStun || this->isDie) return;
  if (!HoldsAttackLock()) this->lockedAttack = false;
  if (!this->isTied) this->lockedMove = false;
  this->lockedSkill = false;
  Idle();
}

template <class Base>
void HeroAnim<Base>::Tied(float time) {
  Base::Tied(time);
  ShowHiddenBody();
}

// --- Dash --------------------------------------------------------------------------------------

template <class Base>
void HeroAnim<Base>::Slip() {
  if (this->isDie) return;
  Base::Slip();
  if (this->isTied) return;
  LockAll();
  if (Poses().dash1) SetupPose();
  engine::TrackEntry* entry = Play(EntityAnim::main, this->slip_1, false);
  if (entry != nullptr) entry->timeScale = this->timeScaleAnim * kFastClipFactor;
}

template <class Base>
void HeroAnim<Base>::Slip_2() {
  if (this->isDie) return;
  LockAll();
  if (Poses().dash2) SetupPose();
  Play(EntityAnim::main, this->slip_2, true);
  slipcoroutine = this->StartRoutine(OnSlip(CurrentMainClip()));
}

template <class Base>
bool HeroAnim<Base>::DashInterrupted() const {
  return this->isStun || this->isKnockBack || this->isThrownAway || this->isTied || this->isDie;
}

template <class Base>
engine::Routine HeroAnim<Base>::OnSlip(MainClip dash) {
  if (this->ghost != nullptr) this->ghost->SetOn(true);
  for (int step = 0; step < kSlipSteps && StillPlays(dash) && !DashInterrupted(); ++step) {
    // A fixed distance per frame: the dash covers the same ground at any frame time.
    engine::Vector3 p = this->transform().localPosition;
    p.x += (this->isLeft ? -1.0f : 1.0f) * this->rangeSlip / static_cast<float>(kSlipSteps);
    this->transform().localPosition = p;
    co_await engine::NextFrame{};
  }
  if (this->ghost != nullptr) this->ghost->SetOn(false);
  // The last stage plays only over the dash's own clip: a clip that replaced it (a skill, a
  // stun, a push, a throw, death) belongs to a later action, which ends the hero's lock its own
  // way. A tie replaces nothing: it stops the dash where it is, which then ends as usual and
  // leaves only the hero's feet tied.
  if (StillPlays(dash)) Slip_3();
}

template <class Base>
void HeroAnim<Base>::Slip_3() {
  if (this->isDie) return;
  LockAll();
  if (Poses().dash3) SetupPose();
  engine::TrackEntry* entry = Play(EntityAnim::main, this->slip_3, false);
  if (entry != nullptr) entry->timeScale = this->timeScaleAnim * kFastClipFactor;
}

// --- Stun --------------------------------------------------------------------------------------

template <class Base>
void HeroAnim<Base>::Stun(float time) {
  // A stun must not replace the death clip or cancel its fade.
  if (this->isDie) return;
  Base::Stun(time);
  ShowHiddenBody();
  Play(EntityAnim::main, this->stun, true);
  SetupPose();
  // A new stun restarts the timer with its own time; the times do not add up.
  this->StopRoutine(this->stunCoroutine);
  this->stunCoroutine = {};
  StartStun(time);
}

template <class Base>
void HeroAnim<Base>::StartStun(float time) {
  if (this->stunCoroutine) return;
  this->stunCoroutine = this->StartRoutine(OnStun(time));
}

template <class Base>
void HeroAnim<Base>::StopStun() {
  if (!this->stunCoroutine) return;
  this->StopRoutine(this->stunCoroutine);
  this->stunCoroutine = {};
}

template <class Base>
engine::Routine HeroAnim<Base>::OnStun(float time) {
  co_await engine::WaitSeconds{time};
  if (this->isDie) co_return;
  this->isStun = false;
  this->stunCoroutine = {};
  if (Poses().stunEnd) SetupPose();
  // A push or throw that still holds the hero frees it when it ends.
  this->FreeAfterStatus();
}

// --- Death fade --------------------------------------------------------------------------------

template <class Base>
engine::Routine HeroAnim<Base>::DieEffect() {
  co_await engine::WaitSeconds{kDieWaitSeconds};
  for (int round = 0; round < kDieFadeRounds; ++round) {
    for (float alpha : kDieFadeAlphas) {
      if (this->anim != nullptr) this->anim->skeleton().color = engine::Color{1, 1, 1, alpha};
      co_await engine::NextFrame{};
    }
  }
  ControlGame* cg = ControlGame::ins;
  if (this->IsUserHero()) {
    if (cg != nullptr) {
      switch (cg->gameMode) {
        case GameMode::Survival:
          // The next hero of the line-up enters where this one fell, or the line-up is spent.
          if (cg->heroIndexSurvival == static_cast<int>(cg->heroesSurvival.size())) {
            cg->Lose();
          } else {
            cg->SpawnPlayerSurvival();
          }
          break;
        case GameMode::Campaign:
        case GameMode::Tournament:
          cg->Lose();
          break;
      }
    }
    // Despawning ends this routine at its next wait; nothing runs after it.
    if (PlayerPool::pool != nullptr) PlayerPool::pool->Despawn(this);
    co_return;
  }
  if (EnemyPool::pool != nullptr) EnemyPool::pool->Despawn(this);
}

template class HeroAnim<MeleePlayer>;
template class HeroAnim<RangePlayer>;

}  // namespace game
