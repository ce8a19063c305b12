#include "game/heroes/merrith/MerrithAnim.hpp"

#include <array>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/merrith/MerrithIllusionAnim.hpp"
#include "game/heroes/merrith/MerrithNormalArrow.hpp"

namespace game {

namespace {

const std::string& HorizontalAxis() {
  static const std::string name = "Horizontal";
  return name;
}

}  // namespace

// --- Life --------------------------------------------------------------------------------------

void MerrithAnim::OnSpawn() {
  isSkill2 = false;
  isUlti = false;
  // A life cut short by the pool leaves these behind.
  isCompleteUlti = false;
  isAttackSkill2 = false;
  moveSkill1Coroutine = {};
  skill2Coroutine = {};
  RangeHeroAnim::OnSpawn();
  attackCount = 0;
  // A life that ended invisible left the bar's backing hidden.
  if (gameObject()->tag == Tags::enemy) ShowBar(hpBar, true);
}

void MerrithAnim::ShowBar(engine::Slider* bar, bool shown) {
  if (bar == nullptr) return;
  bar->gameObject()->SetActive(shown);
  if (engine::Transform* canvas = bar->transform().parent()) canvas->gameObject()->SetActive(shown);
}

engine::Vector3 MerrithAnim::ArrowStart() const {
  return arrowPos != nullptr ? arrowPos->position() : transform().position();
}

const std::string& MerrithAnim::AttackClip(int number) const {
  return number == 1 ? attack1 : number == 2 ? attack2 : attack3;
}

const std::shared_ptr<engine::AudioClip>* MerrithAnim::AttackAudio(int number) const {
  return number == 1 ? &atk1 : number == 2 ? &atk2 : &atk3;
}

// --- The twins of the ultimate -----------------------------------------------------------------

const std::string& MerrithAnim::ClipNow(const std::string& clip) const {
  if (!isUlti) return clip;
  const std::array<std::pair<const std::string*, const std::string*>, 10> twins{{
      {&idle, &idle_ULT}, {&move, &move_ULT}, {&stun, &stun_ULT}, {&die, &die_ULT}, {&slip_1, &slip1_ULT},
      {&slip_2, &slip2_ULT}, {&slip_3, &slip3_ULT}, {&knock_back, &knock_back_ULT}, {&skill2, &skill2_ULT},
      {&skill3, &skill3_ULT}}};
  for (const auto& [plain, twin] : twins) {
    if (&clip == plain || clip == *plain) return *twin;
  }
  return clip;
}

const std::string& MerrithAnim::PlainClip(const std::string& clip) const {
  const std::array<std::pair<const std::string*, const std::string*>, 8> twins{{
      {&idle, &idle_ULT}, {&move, &move_ULT}, {&stun, &stun_ULT}, {&die, &die_ULT}, {&slip_1, &slip1_ULT},
      {&slip_2, &slip2_ULT}, {&slip_3, &slip3_ULT}, {&knock_back, &knock_back_ULT}}};
  for (const auto& [plain, twin] : twins) {
    if (!twin->empty() && clip == *twin) return *plain;
  }
  return clip;
}

// --- State clips -------------------------------------------------------------------------------

void MerrithAnim::PoseAfterUltimate() {
  if (!isCompleteUlti) return;
  if (anim != nullptr) anim->skeleton().SetToSetupPose();
  isCompleteUlti = false;
}

void MerrithAnim::Idle() {
  if (isDie) return;
  PoseAfterUltimate();
  RangeHeroAnim::Idle();
}

void MerrithAnim::Move() {
  if (isDie) return;
  PoseAfterUltimate();
  RangeHeroAnim::Move();
}

void MerrithAnim::Die() {
  if (isDie) return;
  RangeHeroAnim::Die();
  StopSlide();
}

void MerrithAnim::Tied(float time) {
  RangeHeroAnim::Tied(time);
  // A tie replaces no clip: the slide stops where she stands, and the slide's clip then ends as
  // usual, leaving only her feet tied.
  StopSlide();
}

void MerrithAnim::StopSlide() {
  StopRoutine(moveSkill1Coroutine);
  moveSkill1Coroutine = {};
}

// --- Combo -------------------------------------------------------------------------------------

void MerrithAnim::Attack() {
  if (isDie) return;
  // She shows again at the press; the invisibility's other effects end at the shot.
  if (isSkill2) {
    SetVisible();
    isSkill2 = false;
  }
  if (!isUlti) {
    RangeHeroAnim::Attack();
    return;
  }
  // During the ultimate one clip serves every shot, and the count is not wrapped.
  RangePlayer::Attack();
  isAttack = false;
  attackCount += 1;
  Play(EntityAnim::main, attack_ULT, false);
}

void MerrithAnim::SetVisible() {
  if (anim != nullptr) anim->skeleton().color = engine::Color{1, 1, 1, 1};
}

MerrithNormalArrow* MerrithAnim::Shoot(const engine::Template* prefab, int amount) {
  if (prefab == nullptr || SkillPool::pool == nullptr) return nullptr;
  auto* arrow = SkillPool::pool->SpawnAs<MerrithNormalArrow>(*prefab);
  if (arrow == nullptr) return nullptr;
  arrow->OnSpawn(*this, ArrowStart(), isLeft);
  if (arrow->weapon != nullptr) arrow->weapon->damage = amount;
  return arrow;
}

void MerrithAnim::BasicHit(int /*number*/) {
  // The basic-hit rule: her BloodScent, her as the attacker, the Furyfang boost.
  if (MerrithNormalArrow* arrow = Shoot(normalArrow, 0); arrow != nullptr && arrow->weapon != nullptr) {
    arrow->weapon->damage = ArmBasicHit(*arrow->weapon, true, damage);
  }
  EndInvisibilityEarly();
}

void MerrithAnim::SkillShot(const engine::Template* prefab, int skillIndex) { Shoot(prefab, CountDamageSkill(skillIndex)); }

// --- Events ------------------------------------------------------------------------------------

void MerrithAnim::OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  const std::string& clip = trackEntry.animationName();
  if (clip == attack_ULT) {
    if (e.name == EventName::call) {
      if (isAttack) Attack();
    } else if (e.name == EventName::attack) {
      BasicHit(0);
      PlaySound(atk3);
    }
  } else if (clip == skill1) {
    if (e.name == EventName::move) {
      StopSlide();
      moveSkill1Coroutine = StartRoutine(OnSkill1(CurrentMainClip()));
    } else if (e.name == EventName::move_end) {
      StopSlide();
    } else if (e.name == EventName::attack) {
      TurnToStick();
      SkillShot(normalArrow, 0);
    }
  } else if (clip == skill1_2_ULT) {
    if (e.name == EventName::attack) SkillShot(normalArrow, 0);
  } else if (clip == skill3 || clip == skill3_ULT) {
    if (e.name == EventName::attack) {
      SkillShot(skill3Arrow, 2);
      PlaySound(skill3Audio);
    }
  }
}

void MerrithAnim::OnStart(engine::TrackEntry& trackEntry) {
  RangeHeroAnim::OnStart(trackEntry);
  const std::string& clip = trackEntry.animationName();
  if (clip != skill2 && clip != skill2_ULT) return;
  StopRoutine(skill2Coroutine);
  skill2Coroutine = StartRoutine(OnSkill2());
  isSkill2 = true;
  if (illusion == nullptr || SkillPool::pool == nullptr) return;
  auto* decoy = SkillPool::pool->SpawnAs<MerrithIllusionAnim>(*illusion);
  if (decoy == nullptr) return;
  decoy->isUlti = isUlti;
  decoy->transform().SetPosition(transform().position());
  decoy->transform().localScale = transform().localScale;
  decoy->OnSpawn(*this);
}

// --- Skill 1, the slide ------------------------------------------------------------------------

void MerrithAnim::Skill1() {
  RangeHeroAnim::Skill1();
  if (isUlti) {
    PressSkill(1, {&skill1_1_ULT, true, true});
  } else {
    PressSkill(1, {&skill1, true, true, UseMark::None, true});
  }
}

engine::Routine MerrithAnim::OnSkill1(MainClip slide) {
  // A fixed distance per frame, from the frame of the "move" event; it ends at "move-end" or
  // once another clip (a stun, a push, death) has replaced the slide.
  co_await MoveWithClip(slide, {isLeft ? -speedSkill1 : speedSkill1, 0, 0});
  moveSkill1Coroutine = {};
}

void MerrithAnim::TurnToStick() {
  if (!IsUserHero()) return;
  const float h = engine::Input::GetAxis(HorizontalAxis());
  if (h < 0) {
    transform().localScale = {1, 1, 1};
    isLeft = true;
  } else if (h > 0) {
    transform().localScale = {-1, 1, 1};
    isLeft = false;
  }
}

bool MerrithAnim::NextStage(const std::string& clip) {
  if (clip != skill1_1_ULT) return false;
  Skill1_2_ULT();
  return true;
}

void MerrithAnim::Skill1_2_ULT() {
  if (isDie) return;
  engine::Vector3 p = transform().localPosition;
  p.x += transform().localScale.x == 1 ? -kBlinkDistance : kBlinkDistance;
  transform().localPosition = p;
  lockedAttack = true;
  lockedSkill = true;
  lockedMove = true;
  Play(EntityAnim::main, skill1_2_ULT, false);
}

// --- Skill 2, the invisibility -----------------------------------------------------------------

void MerrithAnim::Skill2() {
  RangeHeroAnim::Skill2();
  if (isDie) return;
  StartCooldownSkill2();
  lockedSkill = true;
  isAttackSkill2 = false;
  // The overlay starts the invisibility (OnStart); the action on the main track plays on.
  Play(EntityAnim::high, skill2, true);
}

engine::Routine MerrithAnim::OnSkill2() {
  lockedAttack = false;
  lockedSkill = true;
  // A tie keeps her feet where they are.
  if (!isTied) lockedMove = false;
  const bool computer = gameObject()->tag == Tags::enemy;
  if (computer) ShowBar(hpBar, false);
  if (anim != nullptr) anim->skeleton().color = engine::Color{1, 1, 1, computer ? 0.0f : kUserInvisibleAlpha};
  if (cd != nullptr) cd->SetActive(false);
  co_await engine::WaitSeconds{timeSkill2};
  skill2Coroutine = {};
  // Death is final: a fallen Merrith shows and frees nothing.
  if (isDie) co_return;
  // A stun, a throw or a push frees her skills when it ends.
  if (!isStun && !isThrownAway && !isKnockBack) lockedSkill = false;
  ShowAgain();
}

void MerrithAnim::EndInvisibilityEarly() {
  if (skill2Coroutine.Empty()) return;
  StopRoutine(skill2Coroutine);
  skill2Coroutine = {};
  // The skill lock goes with the shot clip's completion.
  ShowAgain();
}

void MerrithAnim::ShowAgain() {
  SetVisible();
  if (anim != nullptr) anim->state().ClearTrack(EntityAnim::high);
  isSkill2 = false;
  ShowBar(hpBar, true);
  if (cd != nullptr) cd->SetActive(true);
}

// --- Skill 3, the push-back bolt ---------------------------------------------------------------

void MerrithAnim::Skill3() {
  RangeHeroAnim::Skill3();
  PressSkill(3, {&ClipNow(skill3), false, true, UseMark::None, false, kFastClipFactor});
}

// --- Skill 4, the ultimate ---------------------------------------------------------------------

void MerrithAnim::Skill4() {
  RangeHeroAnim::Skill4();
  if (!PressSkill(4, {&skill4, false, true})) return;
  PlaySound(skill4Audio);
  StartRoutine(OnSkill4());
}

engine::Routine MerrithAnim::OnSkill4() {
  isUlti = true;
  const int d = CountDamageSkill(3);
  const float a = attackSpeed * speedSkill4;
  attackSpeed += a;
  damage += d;
  co_await engine::WaitSeconds{timeSkill4};
  isCompleteUlti = true;
  attackSpeed -= a;
  damage -= d;
  isUlti = false;
}

// --- Completions -------------------------------------------------------------------------------

void MerrithAnim::OnComplete(engine::TrackEntry& trackEntry) {
  const std::string& clip = trackEntry.animationName();
  // Read before the dispatcher: its default branch plays another clip over this one.
  const bool walk = clip == move || clip == move_ULT;
  const bool stand = clip == idle || clip == idle_ULT;
  // Every combo end starts the next shot at hit 1, the ultimate's one clip too.
  if (clip == attack_ULT) attackCount = 0;
  RangeHeroAnim::OnComplete(trackEntry);
  if (isDie) return;
  // The loops start over at each end, in the look the ultimate gives them now.
  if (walk) {
    Move();
  } else if (stand) {
    Idle();
  }
}

}  // namespace game
