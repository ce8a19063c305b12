#include "game/heroes/oskav/OskavAnim.hpp"

#include <algorithm>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/items/Wardsoul.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/screen/UIGameplay.hpp"
#include "game/core/sound/SoundManager.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

OskavAnim::OskavAnim() {
  twins_ = {{{&idle, &idle_ULT},
             {&move, &move_ULT},
             {&attack1, &attack1_ULT},
             {&attack2, &attack2_ULT},
             {&attack3, &attack3_ULT},
             {&skill1, &skill1_ULT},
             {&skill2_1, &skill2_1_ULT},
             {&skill2_2, &skill2_2_ULT},
             {&skill2_3, &skill2_3_ULT},
             {&skill3, &skill3_ULT},
             {&knock_back, &knock_back_ULT},
             {&stun, &stun_ULT},
             {&die, &die_ULT},
             {&slip_1, &slip1_ULT},
             {&slip_2, &slip2_ULT},
             {&slip_3, &slip3_ULT}}};
}

const std::string& OskavAnim::ClipNow(const std::string& clip) const {
  if (!isUlti) return clip;
  for (const auto& [plain, twin] : twins_) {
    if (*plain == clip && !twin->empty()) return *twin;
  }
  return clip;
}

const std::string& OskavAnim::PlainClip(const std::string& clip) const {
  for (const auto& [plain, twin] : twins_) {
    if (*twin == clip && !twin->empty()) return *plain;
  }
  return clip;
}

void OskavAnim::SetupPose() {
  if (anim != nullptr) anim->skeleton().SetToSetupPose();
}

bool OskavAnim::BladeShown() const {
  const Weapon* blade = Slot(kBladeSlot);
  const auto* box = blade != nullptr ? blade->GetComponent<engine::Collider2D>() : nullptr;
  return box != nullptr && box->enabled();
}

bool OskavAnim::IsSkill2Clip(const std::string& plain) const {
  return plain == skill2_1 || plain == skill2_2 || plain == skill2_3;
}

// --- Life ----------------------------------------------------------------------------------------

void OskavAnim::OnSpawn() {
  // Nothing of the last life carries over. A meditation the pool cut short is forgotten before
  // the base's idle, which would otherwise end it a second time: lower the damage reduction the
  // spawn has just reset and start the skill-2 cooldown of a fresh hero.
  isUlti = false;
  iS = 0;
  Skill2Coroutine = {};
  isUseSkill2 = false;
  skill1Pending_ = false;
  skill1Clip_ = {};
  cdHidden_ = false;
  hpBarHidden_ = false;
  ShowGuardLook();
  MeleeHeroAnim::OnSpawn();
  if (skill1Col != nullptr) skill1Col->SetEnabled(false);
  attackCount = 0;
}

void OskavAnim::OnDespawn() {
  MeleeHeroAnim::OnDespawn();
  // He spawns no skill objects; the guard's look his strike hid comes back with him gone.
  ShowGuardLook();
  if (isUlti) speed -= iS;
}

void OskavAnim::Update() {
  MeleeHeroAnim::Update();
  // A cut that starts no clip of its own (the StopWatch clears the main track) still ends them.
  if (skill1Pending_ && !StillPlays(skill1Clip_)) EndSkill1();
  CheckSkill2Cut();
}

void OskavAnim::Idle() {
  if (isDie) return;
  EndMeditationPose();
  MeleeHeroAnim::Idle();
}

void OskavAnim::Move() {
  if (isDie) return;
  EndMeditationPose();
  MeleeHeroAnim::Move();
}

void OskavAnim::EndMeditationPose() {
  // Out of a meditation he stands up from his setup pose.
  if (Skill2Coroutine) SetupPose();
  StopSkill2Coroutine();
}

void OskavAnim::Stun(float time) {
  if (isDie) return;
  StopSkill2Coroutine();
  MeleeHeroAnim::Stun(time);
}

void OskavAnim::Die() {
  if (isDie) return;
  StopSkill2Coroutine();
  MeleeHeroAnim::Die();
}

// --- Animation callbacks -------------------------------------------------------------------------

void OskavAnim::CopyLanes(const std::string& clip) {
  const std::string& plain = PlainClip(clip);
  if (AttackNumber(plain) != 0 || plain == skill3) CopyLane(kBladeSlot);
  if (plain == skill1) {
    // The lane before the box comes on: what the box then touches is judged by the lane now.
    if (Weapon* strike = Slot(kStrikeSlot)) strike->lane = lane;
    if (skill1Col != nullptr) skill1Col->SetEnabled(true);
    if (const ControlGame* cg = ControlGame::ins; cg != nullptr && cg->wardsoul != nullptr) {
      // Only the look: the guard object itself would end for good when hidden, and the item
      // with it. Its timer and its hurtbox go on.
      if (auto* look = cg->wardsoul->GetComponent<engine::SpriteRenderer>(); look != nullptr && look->enabled()) {
        look->SetEnabled(false);
        hiddenGuard_ = cg->wardsoul;
      }
    }
  }
}

void OskavAnim::OnStart(engine::TrackEntry& trackEntry) {
  MeleeHeroAnim::OnStart(trackEntry);
  if (trackEntry.trackIndex() != EntityAnim::main) return;
  const std::string& plain = PlainClip(trackEntry.animationName());
  if (skill1Pending_ && plain != skill1) EndSkill1();
  if (!IsSkill2Clip(plain)) CheckSkill2Cut();
}

void OskavAnim::OnComplete(engine::TrackEntry& trackEntry) {
  const std::string& plain = PlainClip(trackEntry.animationName());
  if (plain == skill2_3) isUseSkill2 = false;
  if (plain == skill1) EndSkill1();
  MeleeHeroAnim::OnComplete(trackEntry);
  // His walk starts over at each loop's end, in the look of that moment: a buff that began or
  // ended meanwhile shows from the next loop on.
  if (plain == move && trackEntry.trackIndex() == EntityAnim::main) Move();
}

bool OskavAnim::NextStage(const std::string& clip) {
  if (clip != skill2_1) return false;
  Skill2_2();
  return true;
}

void OskavAnim::OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  if (e.name != EventName::attack) return;
  const std::string& plain = PlainClip(trackEntry.animationName());
  if (plain == skill1) {
    StartRoutine(Skill1DealDamage());
    PlaySound(skill1Audio);
  } else if (plain == skill3) {
    StartRoutine(Skill3DealDamage(CurrentMainClip()));
    PlaySound(skill3Audio);
  }
}

// --- Basic combo ---------------------------------------------------------------------------------

void OskavAnim::Attack() {
  if (isDie) return;
  StopSkill2Coroutine();
  MeleeHeroAnim::Attack();
  if (!isUlti && attackCount == 1) SetupPose();
  // The swing's window: once the swing has run its length the combo starts over, even when
  // something cut the swing before its end; a press stops the window first. Each swing keeps
  // only its own window, so an earlier swing's never breaks a chain that goes on.
  StopCombo();
  StartRoutine(Combo(anim != nullptr ? anim->state().GetCurrent(EntityAnim::main) : nullptr), comboCoroutine);
}

void OskavAnim::BasicHit(int /*number*/) {
  // One poll per swing, ended with its clip: a swing cut before its box showed hits nobody.
  StartRoutine(BasicHitWhenShown(kBladeSlot, kHitDelay));
}

// --- Skill 1: the untargetable strike ------------------------------------------------------------

void OskavAnim::Skill1() {
  MeleeHeroAnim::Skill1();
  if (isDie || isTied) return;
  StopSkill2Coroutine();
  if (!PressSkill(1, {&skill1, true, true, UseMark::UserHeroOnly, true})) return;
  skill1Clip_ = CurrentMainClip();
  skill1Pending_ = true;
  if (cd != nullptr && cd->activeSelf()) {
    cd->SetActive(false);
    cdHidden_ = true;
  }
  if (hpBar != nullptr && hpBar->gameObject()->activeSelf()) {
    hpBar->gameObject()->SetActive(false);
    hpBarHidden_ = true;
  }
}

Routine OskavAnim::Skill1DealDamage() {
  bool shown = false;
  co_await WaitShown(kStrikeSlot, kHitDelay, shown);
  if (!shown) co_return;
  if (Weapon* strike = Slot(kStrikeSlot)) strike->DealDamage(CountDamageSkill(0));
}

void OskavAnim::ShowGuardLook() {
  if (hiddenGuard_ == nullptr) return;
  if (auto* look = hiddenGuard_->GetComponent<engine::SpriteRenderer>()) look->SetEnabled(true);
  hiddenGuard_ = nullptr;
}

void OskavAnim::EndSkill1() {
  skill1Pending_ = false;
  skill1Clip_ = {};
  if (skill1Col != nullptr) skill1Col->SetEnabled(false);
  ShowGuardLook();
  if (cdHidden_) {
    cdHidden_ = false;
    if (cd != nullptr && !isThrownAway) cd->SetActive(true);
  }
  if (hpBarHidden_) {
    hpBarHidden_ = false;
    if (hpBar != nullptr && !isDie) hpBar->gameObject()->SetActive(true);
  }
}

// --- Skill 2: the meditation ---------------------------------------------------------------------

void OskavAnim::StopSkill2Coroutine() {
  if (!Skill2Coroutine) return;
  isUseSkill2 = false;
  StopRoutine(Skill2Coroutine);
  reduceDamageRate -= reduceDamageSkill2;
  StartCooldownSkill2();
  Skill2Coroutine = {};
}

void OskavAnim::CheckSkill2Cut() {
  if (!isUseSkill2 || Skill2Coroutine) return;
  const engine::TrackEntry* entry = anim != nullptr ? anim->state().GetCurrent(EntityAnim::main) : nullptr;
  if (entry == nullptr || !IsSkill2Clip(PlainClip(entry->animationName()))) isUseSkill2 = false;
}

void OskavAnim::Skill2() {
  MeleeHeroAnim::Skill2();
  if (isDie || isTied) return;
  if (isUseSkill2) {
    // The second press: the meditation ends with its closing clip.
    StopSkill2Coroutine();
    PressSkill(2, {&skill2_3, true, false});
    return;
  }
  isUseSkill2 = true;
  PressSkill(2, {&skill2_1, true, false});
}

void OskavAnim::Skill2_2() {
  if (isDie) return;
  // He may act again: any action ends the meditation. A tie keeps only his feet.
  lockedAttack = false;
  lockedSkill = false;
  lockedMove = isTied;
  Play(EntityAnim::main, skill2_2, true);
  StartRoutine(OnSkill2(CurrentMainClip()), Skill2Coroutine);
}

Routine OskavAnim::OnSkill2(MainClip meditation) {
  reduceDamageRate += reduceDamageSkill2;
  if (skill2Audio != nullptr && SoundManager::ins != nullptr) SoundManager::ins->PlayEffect(skill2Audio, 1, timeSkill2, true);
  for (int n = 0; n < kMeditationHeals; ++n) {
    hp = std::min(hp + engine::Round(static_cast<float>(maxHP) * kMeditationHealRate), maxHP);
    UpdateHPBar();
    if (IsUserHero() && UIGameplay::ins != nullptr) UIGameplay::ins->UpdateHPBar();
    co_await WaitSeconds{timeSkill2 / static_cast<float>(kMeditationHeals)};
  }
  reduceDamageRate -= reduceDamageSkill2;
  Skill2Coroutine = {};
  if (StillPlays(meditation)) {
    Skill2_3();
    co_return;
  }
  // A dash, a push or a throw took the main track meanwhile: its clip is not cut by the closing
  // one, and skill 2 ends here.
  isUseSkill2 = false;
  StartCooldownSkill2();
}

void OskavAnim::Skill2_3() { PressSkill(2, {&skill2_3, false, true}); }

// --- Skill 3: up to five strikes -----------------------------------------------------------------

void OskavAnim::Skill3() {
  MeleeHeroAnim::Skill3();
  if (isDie) return;
  StopSkill2Coroutine();
  PressSkill(3, {&skill3});
  SetupPose();
}

Routine OskavAnim::Skill3DealDamage(MainClip clip) {
  // Each window of the blade's box inside this clip strikes once; the strikes end with the clip,
  // so none lands in the windows of later swings.
  for (int w = 0; w < kSkill3Strikes; ++w) {
    for (;;) {
      const bool on = BladeShown();
      co_await NextFrame{};
      if (!StillPlays(clip)) co_return;
      if (on) break;
    }
    if (Weapon* blade = Slot(kBladeSlot)) blade->DealDamage(CountDamageSkill(2));
    while (BladeShown()) {
      co_await NextFrame{};
      if (!StillPlays(clip)) co_return;
    }
  }
}

// --- Skill 4: the buff ---------------------------------------------------------------------------

void OskavAnim::Skill4() {
  MeleeHeroAnim::Skill4();
  if (isDie) return;
  StopSkill2Coroutine();
  if (!PressSkill(4, {&skill4})) return;
  StartRoutine(OnSkill4());
}

Routine OskavAnim::OnSkill4() {
  // Each buff keeps its own amounts and takes back exactly those.
  const float b = speed * kBuffSpeedRate;
  iS = b;
  isUlti = true;
  speed += b;
  const int a = CountDamageSkill(3);
  damage += a;
  co_await WaitSeconds{timeSkill4};
  isUlti = false;
  damage -= a;
  speed -= b;
}

}  // namespace game
