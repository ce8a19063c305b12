#include "game/heroes/corvel/CorvelAnim.hpp"

#include <algorithm>

#include "engine/animation/AfterImageTrail.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "game/combat/FieldBounds.hpp"
#include "game/combat/input/GetInput.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/common/WeaponSlots.hpp"
#include "game/heroes/corvel/CorvelBullets.hpp"

namespace game {

namespace {

constexpr engine::Vector3 kFaceLeft{1, 1, 1};
constexpr engine::Vector3 kFaceRight{-1, 1, 1};

// The stick's horizontal axis; kept as one string so that reading it allocates nothing.
const std::string& HorizontalAxis() {
  static const std::string name = "Horizontal";
  return name;
}

}  // namespace

void CorvelAnim::LockAll() {
  lockedAttack = true;
  lockedSkill = true;
  lockedMove = true;
}

void CorvelAnim::Pose() {
  if (anim != nullptr) anim->skeleton().SetToSetupPose();
}

engine::Vector3 CorvelAnim::MuzzlePoint(float ahead, float height, bool left) const {
  engine::Vector3 p = transform().position();
  p.x += left ? -ahead : ahead;
  p.y += height;
  return p;
}

bool CorvelAnim::KeepOnField() {
  if (ControlGame::ins == nullptr) return false;
  const FieldBounds field = FieldBounds::OfMatch();
  engine::Vector3 p = transform().position();
  if (field.HoldsX(p.x)) return false;
  p.x = field.ClampX(p.x);
  transform().SetPosition(p);
  return true;
}

// --- Life --------------------------------------------------------------------------------------

void CorvelAnim::Awake() {
  RangeHeroAnim::Awake();
  input_ = GetComponent<GetInput>();
}

void CorvelAnim::OnSpawn() {
  RangeHeroAnim::OnSpawn();
  if (ghost != nullptr) ghost->SetOn(false);
  weaponslots::TakeSide(weapons, SideLayer());
  // A life cut short by the pool leaves these behind, the barrage's overlay among them.
  isDoubleGun = false;
  isUlti = false;
  if (anim != nullptr) anim->state().ClearTrack(EntityAnim::high);
  if (input_ == nullptr) input_ = GetComponent<GetInput>();
}

void CorvelAnim::OnStart(engine::TrackEntry& trackEntry) {
  RangeHeroAnim::OnStart(trackEntry);
  const std::string& clip = trackEntry.animationName();
  if (clip == skill1) {
    weaponslots::CopyLane(weapons.empty() ? nullptr : weapons[kLineSlot], lane, overlaps_);
  } else if (clip == skill2) {
    StartRoutine(IncreaseSpeedSkill2());
  }
}

// --- Combo and double shot ---------------------------------------------------------------------

const std::string& CorvelAnim::AttackClip(int number) const { return number == 1 ? attack1 : attack2; }

const std::shared_ptr<engine::AudioClip>* CorvelAnim::AttackAudio(int number) const {
  return number == 1 ? &atk1 : &atk2;
}

void CorvelAnim::Attack() {
  if (isDie) return;
  if (!isDoubleGun) {
    RangeHeroAnim::Attack();
    return;
  }
  RangePlayer::Attack();
  isAttack = false;
  attackCount += 1;
  if (anim != nullptr) anim->state().ClearTrack(EntityAnim::main);
  if (attackCount > kShots) attackCount = 1;
  Pose();
  FaceStickForDoubleShot();
  Play(EntityAnim::main, attack3, false);
  isDoubleGun = false;
}

void CorvelAnim::FaceStickForDoubleShot() {
  if (!IsUserHero()) return;
  const float h = engine::Input::GetAxis(HorizontalAxis());
  if (h < 0) transform().localScale = kFaceLeft;
  if (h > 0) transform().localScale = kFaceRight;
  // The shots of this clip leave on the side he now faces, before the next frame says so.
  isLeft = transform().localScale.x > 0;
}

void CorvelAnim::BasicHit(int /*number*/) {
  if (bullet == nullptr || SkillPool::pool == nullptr) return;
  auto* shot = SkillPool::pool->SpawnAs<CorvelNormalBullet>(*bullet);
  if (shot == nullptr) return;
  if (shot->weapon != nullptr) shot->weapon->damage = ArmBasicHit(*shot->weapon, false, damage);
  shot->OnSpawn(*this, MuzzlePoint(muzzle.x, muzzle.y, isLeft), isLeft);
}

// --- Events ------------------------------------------------------------------------------------

void CorvelAnim::OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  const std::string& clip = trackEntry.animationName();
  const bool attackEvent = e.name == EventName::attack;
  const bool callEvent = e.name == EventName::call;
  if (clip == attack3) {
    if (callEvent && isAttack) Attack();
    if (attackEvent) {
      BasicHit(kDoubleShot);
      PlaySound(atk3);
    }
  } else if (clip == skill1) {
    if (attackEvent) {
      StartRoutine(Skill1DealDamage());
      PlaySound(skill1Audio);
    }
    // The double shot follows the skill at once, whatever was pressed meanwhile.
    if (callEvent) Attack();
  } else if (clip == skill2) {
    if (attackEvent) {
      PlaySound(skill2Audio);
      FireBlastShot();
    }
    if (callEvent) Attack();
  }
}

// --- Completion dispatcher ---------------------------------------------------------------------

bool CorvelAnim::IgnoresCompletion(const std::string& clip) const {
  return clip == skill3_2 || clip == skill4_mix_gun || clip == skill4_move1 || clip == skill4_move2;
}

void CorvelAnim::OnComplete(engine::TrackEntry& trackEntry) {
  const std::string& clip = trackEntry.animationName();
  // The double shot ends the combo as the two basic shots do.
  if (clip == attack3) attackCount = 0;
  if (IgnoresCompletion(clip)) return;
  if (clip == skill1) {
    if (anim != nullptr) anim->state().ClearTrack(EntityAnim::main);
    Pose();
  }
  RangeHeroAnim::OnComplete(trackEntry);
}

bool CorvelAnim::NextStage(const std::string& clip) {
  if (clip == skill3_1) {
    if (!isThrownAway && !isStun && !isDie) Skill3_2();
    return true;
  }
  if (clip == skill3_3) {
    if (!isThrownAway && !isStun && !isDie) Attack();
    return true;
  }
  return false;
}

// --- Walking -----------------------------------------------------------------------------------

void CorvelAnim::Move() {
  if (isDie) return;
  RangePlayer::Move();
  if (isUlti) {
    Play(EntityAnim::main, BarrageWalk(), true);
    return;
  }
  if (input_ != nullptr) {
    if (input_->isLeft) {
      transform().localScale = kFaceLeft;
    } else if (input_->isRight) {
      transform().localScale = kFaceRight;
    }
  }
  PlayWalk();
}

const std::string& CorvelAnim::BarrageWalk() const {
  // He may not turn during the barrage: forward (or up or down) and backward walk apart. A
  // computer hero's input holds no direction.
  bool forward = false;
  if (input_ != nullptr) forward = input_->isUp || input_->isDown || (isLeft ? input_->isLeft : input_->isRight);
  return forward ? skill4_move1 : skill4_move2;
}

void CorvelAnim::Update() {
  RangeHeroAnim::Update();
  if (!isUlti || isDie || lockedMove || input_ == nullptr || !input_->Drives() || anim == nullptr) return;
  const bool walking = input_->isLeft || input_->isRight || input_->isUp || input_->isDown;
  const engine::TrackEntry* current = anim->state().GetCurrent(EntityAnim::main);
  const std::string& wanted = walking ? BarrageWalk() : idle;
  if (current != nullptr && current->animationName() == wanted) return;
  if (walking) {
    Play(EntityAnim::main, wanted, true);
  } else {
    Idle();
  }
}

// --- Skill 1, the piercing line ----------------------------------------------------------------

void CorvelAnim::Skill1() {
  RangeHeroAnim::Skill1();
  if (PressSkill(1, {&skill1})) isDoubleGun = true;
}

engine::Routine CorvelAnim::Skill1DealDamage() {
  Weapon* line = weapons.empty() ? nullptr : weapons[kLineSlot];
  // The line's box is switched by the clip at the frame's end and its contacts come with the
  // next physics step: a line already on has them, one still off needs a frame more.
  const bool on = weaponslots::Shown(line);
  co_await engine::NextFrame{};
  if (!on) co_await engine::NextFrame{};
  if (line != nullptr) line->DealDamage(CountDamageSkill(0));
}

// --- Skill 2, the blast shot and the speed boost -----------------------------------------------

void CorvelAnim::Skill2() {
  RangeHeroAnim::Skill2();
  if (PressSkill(2, {&skill2, false, true, UseMark::None, false, kFastClipFactor})) isDoubleGun = true;
}

engine::Routine CorvelAnim::IncreaseSpeedSkill2() {
  co_await AddSpeed(speedIncreaseSkill2, timeIncreaseSkill2);
  // A walk that began during the boost slows back down with it.
  if (anim == nullptr) co_return;
  engine::TrackEntry* current = anim->state().GetCurrent(EntityAnim::main);
  if (current != nullptr && current->animationName() == move) current->timeScale = moveSpeed;
}

void CorvelAnim::FireBlastShot() {
  if (skill2Bullet == nullptr || SkillPool::pool == nullptr) return;
  auto* shot = SkillPool::pool->SpawnAs<CorvelSkill2>(*skill2Bullet);
  if (shot == nullptr) return;
  shot->OnSpawn(*this, MuzzlePoint(blastMuzzle.x, blastMuzzle.y, isLeft), isLeft);
}

// --- Skill 3, dash and shot --------------------------------------------------------------------

void CorvelAnim::Skill3() {
  RangeHeroAnim::Skill3();
  if (PressSkill(3, {&skill3_1, true})) isDoubleGun = true;
}

void CorvelAnim::Skill3_2() {
  if (isDie) return;
  LockAll();
  Play(EntityAnim::main, skill3_2, true);
  StartRoutine(OnSkill3(CurrentMainClip()));
}

engine::Routine CorvelAnim::OnSkill3(MainClip dash) {
  if (ghost != nullptr) ghost->SetOn(true);
  for (int step = 0; step < kDashSteps; ++step) {
    // A clip that took the main track over, or a stun, push, throw or death, ends the dash
    // where it is.
    if (!StillPlays(dash) || Held()) break;
    // A fixed distance a frame: the dash covers the same ground at any frame time.
    engine::Vector3 p = transform().localPosition;
    p.x += (isLeft ? -1.0f : 1.0f) * rangeSkill3 / static_cast<float>(kDashSteps);
    transform().localPosition = p;
    // The dash ends at the field's side margin: it never carries him off the battlefield.
    if (KeepOnField()) break;
    co_await engine::NextFrame{};
  }
  if (ghost != nullptr) ghost->SetOn(false);
  // A tie holds only his feet: the dash stops where it is and ends through its shot, so that
  // the skill ends and only walking stays locked until the tie lets go.
  if (StillPlays(dash) && (!Held() || OnlyTied())) Skill3_3();
}

void CorvelAnim::Skill3_3() {
  if (isDie) return;
  LockAll();
  Pose();
  Play(EntityAnim::main, skill3_3, false);
}

// --- Skill 4, the barrage while walking --------------------------------------------------------

void CorvelAnim::Skill4() {
  RangeHeroAnim::Skill4();
  if (isDie) return;
  StartCooldownSkill4();
  isUlti = true;
  isDoubleGun = true;
  lockedFlip = true;
  lockedAttack = true;
  lockedMove = false;
  lockedSkill = true;
  Play(EntityAnim::high, skill4_mix_gun, true);
  Pose();
  StartRoutine(OnSkill4());
}

engine::Routine CorvelAnim::OnSkill4() {
  // The muzzle side is the one he faced at the start; he cannot turn meanwhile.
  const bool startedLeft = isLeft;
  for (int i = 0; static_cast<float>(i) < numOfUltiBullet && !Held(); ++i) {
    const float height = engine::Random::Range(barrageHeight.x, barrageHeight.y);
    if (skill4Bullet != nullptr && SkillPool::pool != nullptr) {
      if (auto* shot = SkillPool::pool->SpawnAs<CorvelSkill4Bullet>(*skill4Bullet)) {
        shot->OnSpawn(*this, MuzzlePoint(muzzle.x, height, startedLeft), isLeft);
      }
    }
    PlaySound(atk1);
    co_await engine::WaitSeconds{timePerBullet};
  }
  EndBarrage();
}

void CorvelAnim::EndBarrage() {
  if (anim != nullptr) anim->state().ClearTrack(EntityAnim::high);
  Pose();
  lockedFlip = false;
  isUlti = false;
  // A stun, push or throw frees him when it ends; nothing frees a dead hero.
  if (isStun || isKnockBack || isThrownAway || isDie) return;
  if (isTied) {
    // His hands are free again; his feet stay held until the tie lets go.
    lockedAttack = false;
    lockedSkill = false;
    lockedMove = true;
    Idle();
    return;
  }
  lockedAttack = false;
  lockedMove = false;
  lockedSkill = false;
  Attack();
}

}  // namespace game
