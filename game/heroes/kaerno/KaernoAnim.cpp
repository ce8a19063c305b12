#include "game/heroes/kaerno/KaernoAnim.hpp"

#include "engine/animation/AfterImageTrail.hpp"
#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/kaerno/KaernoTornador.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

KaernoAnim::KaernoAnim() { enemys.reserve(8); }

void KaernoAnim::SetupPose() {
  if (anim != nullptr) anim->skeleton().SetToSetupPose();
}

void KaernoAnim::ClearGlow() {
  if (anim != nullptr) anim->state().ClearTrack(EntityAnim::low);
}

void KaernoAnim::OnSpawn() {
  // Nothing of the last life carries over: a dash or a charge cut off by the pool leaves its
  // handles, the glow and the after-image behind.
  skill1Coroutine = {};
  skill3Coroutine = {};
  isSkill1 = false;
  isSkill3 = false;
  numSkill1 = 0;
  enemys.clear();
  cdHidden_ = false;
  hpBarHidden_ = false;
  MeleeHeroAnim::OnSpawn();
  ClearGlow();
  if (ghost != nullptr) {
    ghost->SetOn(false);
    ghost->Clear();
  }
}

bool KaernoAnim::IsOverlayClip(const std::string& clip) const { return clip == skill3_1 || clip == mix_tornador; }

int KaernoAnim::CritAmount(int amount) const {
  const float r = engine::Random::Range(0.0f, 1.0f);
  return r < critRate ? engine::Round(critDamageRate * static_cast<float>(amount)) : amount;
}

void KaernoAnim::CopyLanes(const std::string& clip) {
  if (AttackNumber(clip) != 0) CopyLane(kComboSlot);
  if (clip == skill1_1) CopyLane(kThrustSlot);
  if (clip == skill2) {
    CopyLane(kSlashSlot1);
    CopyLane(kSlashSlot2);
  }
  if (clip == skill3_1) {
    CopyLane(kDashSlot);
    // Taken before any contact: a change of his damage during the dash changes nothing.
    if (dashWeapon != nullptr) dashWeapon->damage = CountDamageSkill(2);
  }
  if (clip == skill3_2) {
    CopyLane(kWhirlSlot);
    StartRoutine(Skill3_2DealDamage());
  }
}

void KaernoAnim::OnStart(engine::TrackEntry& trackEntry) {
  MeleeHeroAnim::OnStart(trackEntry);
  // Whatever takes the main track from the finisher (a stun, a push, a throw, death) brings the
  // bar and the ground shadow back.
  if (trackEntry.trackIndex() == EntityAnim::main && trackEntry.animationName() != skill4) ShowFinisherHidden();
}

void KaernoAnim::OnComplete(engine::TrackEntry& trackEntry) {
  if (trackEntry.animationName() == skill4) ShowFinisherHidden();
  MeleeHeroAnim::OnComplete(trackEntry);
}

void KaernoAnim::ShowFinisherHidden() {
  if (cdHidden_) {
    cdHidden_ = false;
    if (cd != nullptr && !isThrownAway) cd->SetActive(true);
  }
  if (hpBarHidden_) {
    hpBarHidden_ = false;
    if (hpBar != nullptr && !isDie) hpBar->gameObject()->SetActive(true);
  }
}

void KaernoAnim::Die() {
  if (isDie) return;
  StopSkill3();
  StopChargeWindow();
  numSkill1 = 0;
  MeleeHeroAnim::Die();
  ClearGlow();
}

// --- Basic hit ---------------------------------------------------------------------------------

void KaernoAnim::BasicHit(int /*number*/) { StartRoutine(AttackDealDamage()); }

Routine KaernoAnim::AttackDealDamage() {
  bool shown = false;
  co_await WaitShown(kComboSlot, kHitDelay, shown);
  Weapon* weapon = Slot(kComboSlot);
  if (!shown || weapon == nullptr) co_return;
  // The critical roll is drawn on every hit; the Furyfang boost ignores it.
  const int amount = CritAmount(damage);
  weapon->player = this;
  weapon->isBloodScent = isBloodScent;
  weapon->DealDamage(isFuryfang ? BasicHitDamage(damage) : amount);
}

// --- Skill 1: the thrust, its charge and the tornado throw -------------------------------------

void KaernoAnim::StopChargeWindow() {
  if (!skill1Coroutine) return;
  StopRoutine(skill1Coroutine);
  skill1Coroutine = {};
}

void KaernoAnim::Charge() {
  numSkill1 = 1;
  SetupPose();
  ClearGlow();
  Play(EntityAnim::low, mix_tornador, true);
  StopChargeWindow();
  StartRoutine(OnSkill1(), skill1Coroutine);
}

void KaernoAnim::SpendCharge() {
  numSkill1 = 0;
  ClearGlow();
  SetupPose();
}

void KaernoAnim::Skill1() {
  MeleeHeroAnim::Skill1();
  if (isDie) return;
  StopChargeWindow();
  if (numSkill1 == 1) {
    if (isSkill3) {
      // The whirl will spend the charge; it no longer lapses meanwhile.
      StartCooldownSkill1();
      isSkill1 = true;
      return;
    }
    if (!PressSkill(1, {&skill1_2, false, true, UseMark::UserHeroOnly, false, kFastClipFactor})) return;
    numSkill1 = 0;
    ClearGlow();
    return;
  }
  SetupPose();
  if (isSkill3) {
    StartCooldownSkill1();
    isSkill1 = true;
  } else {
    PressSkill(1, {&skill1_1});
  }
  ClearGlow();
}

Routine KaernoAnim::Skill1_1DealDamage() {
  bool shown = false;
  co_await WaitShown(kThrustSlot, kHitDelay, shown);
  auto* weapon = dynamic_cast<MeleeWeapon*>(Slot(kThrustSlot));
  if (!shown || weapon == nullptr) co_return;
  // A thrust that touches anyone charges skill 1, even when the target then dodges.
  if (!weapon->enemys.empty()) Charge();
  weapon->DealDamage(CritAmount(CountDamageSkill(0)));
}

Routine KaernoAnim::OnSkill1() {
  co_await WaitSeconds{timeSkill1};
  ClearGlow();
  SetupPose();
  numSkill1 = 0;
  skill1Coroutine = {};
}

// --- Skill 2: the double slash -----------------------------------------------------------------

void KaernoAnim::Skill2() {
  MeleeHeroAnim::Skill2();
  if (isDie) return;
  PlaySound(skill2Audio);
  PressSkill(2, {&skill2});
  // A running dash ends at once, without the whirl.
  StopSkill3();
}

Routine KaernoAnim::SlashDealDamage(std::size_t slot) {
  bool shown = false;
  co_await WaitShown(slot, kHitDelay, shown);
  if (!shown) co_return;
  if (Weapon* weapon = Slot(slot)) weapon->DealDamage(CountDamageSkill(1));
}

// --- Skill 3: the dash and its whirl -----------------------------------------------------------

void KaernoAnim::Skill3() {
  MeleeHeroAnim::Skill3();
  if (isDie || isTied) return;
  PlaySound(skill31Audio);
  StartCooldownSkill3();
  // Skill presses stay possible during the dash: skill 1 asks for the whirl, skills 2 and 4 cut
  // it short.
  lockedAttack = true;
  lockedMove = true;
  lockedSkill = false;
  SetupPose();
  Play(EntityAnim::main, skill3_1, true);
  // A mover left over from a life the pool cut short is not running: a new one starts.
  if (!skill3Coroutine.Running()) StartRoutine(OnSkill3(), skill3Coroutine);
}

bool KaernoAnim::DashCut() const { return isStun || isKnockBack || isThrownAway || isTied || isDie; }

bool KaernoAnim::DashPlays() const {
  const engine::TrackEntry* entry = anim != nullptr ? anim->state().GetCurrent(EntityAnim::main) : nullptr;
  return entry != nullptr && entry->animationName() == skill3_1;
}

Routine KaernoAnim::OnSkill3() {
  isSkill3 = true;
  int steps = 0;
  // A fixed distance per frame: the dash covers the same ground at any frame time. It belongs to
  // its clip: whatever replaces the clip (the StopWatch, a status) ends it there.
  while (steps < kDashSteps && !DashCut() && DashPlays()) {
    if (steps == 1 && ghost != nullptr) ghost->SetOn(true);
    engine::Vector3 p = transform().localPosition;
    p.x += (transform().localScale.x > 0 ? -1.0f : 1.0f) * rangeSkill3 / static_cast<float>(kDashSteps);
    transform().localPosition = p;
    ++steps;
    co_await NextFrame{};
  }
  isSkill3 = false;
  if (ghost != nullptr) ghost->SetOn(false);
  skill3Coroutine = {};
  if (isTied && !isStun && !isKnockBack && !isThrownAway && !isDie) {
    // A tie stops the dash where he stands; the action still ends, only his feet stay tied.
    lockedAttack = false;
    lockedSkill = false;
    Idle();
    co_return;
  }
  if (DashCut() || !DashPlays()) co_return;
  if (isSkill1) {
    PressSkill(3, {&skill3_2, false, false});
    isSkill1 = false;
    PlaySound(skill32Audio);
  } else {
    lockedAttack = false;
    lockedSkill = false;
    lockedMove = false;
    Idle();
  }
}

void KaernoAnim::StopSkill3() {
  if (!skill3Coroutine) return;
  StopRoutine(skill3Coroutine);
  if (ghost != nullptr) ghost->SetOn(false);
  isSkill3 = false;
  skill3Coroutine = {};
}

Routine KaernoAnim::Skill3_2DealDamage() {
  bool shown = false;
  co_await WaitShown(kWhirlSlot, kHitDelay, shown);
  auto* weapon = dynamic_cast<MeleeWeapon*>(Slot(kWhirlSlot));
  if (!shown || weapon == nullptr) co_return;
  if (!weapon->enemys.empty()) {
    if (numSkill1 != 0) {
      // A charged whirl throws every target it hits into the air.
      weapon->efx = Effect::ThrownAway;
      SpendCharge();
    } else {
      weapon->efx = Effect::None;
      Charge();
    }
  } else if (numSkill1 == 1) {
    // The charge is spent on a miss.
    weapon->efx = Effect::ThrownAway;
    SpendCharge();
  }
  weapon->DealDamage(CritAmount(CountDamageSkill(0)));
}

void KaernoAnim::Slip() {
  MeleeHeroAnim::Slip();
  // The dash's clip has replaced the skill-3 dash's, and its mover ends with it before it steps
  // again; a whirl asked for stays asked for.
  if (!isDie && !isTied) StopSkill3();
}

// --- Skill 4: the finisher ---------------------------------------------------------------------

void KaernoAnim::GatherAirborne() {
  enemys.clear();
  const ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return;
  for (PlayerAnim* e : cg->activeEnemys) {
    if (e != nullptr && !e->isDie && e->gameObject()->activeInHierarchy() && e->isThrownAway) enemys.push_back(e);
  }
}

bool KaernoAnim::SkillFindsTarget(int skill) const {
  if (skill != 4 || !IsUserHero()) return true;
  const ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return false;
  for (const PlayerAnim* e : cg->activeEnemys) {
    if (e != nullptr && !e->isDie && e->gameObject()->activeInHierarchy() && e->isThrownAway) return true;
  }
  return false;
}

void KaernoAnim::Skill4() {
  MeleeHeroAnim::Skill4();
  if (isDie || isTied) return;
  const ControlGame* cg = ControlGame::ins;
  if (IsUserHero()) {
    GatherAirborne();
    // Nobody in the air: the press changes nothing.
    if (enemys.empty()) return;
    const engine::Vector3 here = transform().position();
    PlayerAnim* nearest = enemys.front();
    float best = (nearest->transform().position() - here).Magnitude();
    for (PlayerAnim* e : enemys) {
      const float d = (e->transform().position() - here).Magnitude();
      if (d < best) {
        best = d;
        nearest = e;
      }
    }
    skill4Pos = {nearest->transform().position().x, nearest->posThrownAway, 0};
  } else {
    const PlayerAnim* user = cg != nullptr ? cg->player : nullptr;
    if (user == nullptr || user->isDie) return;
    if (hpBar != nullptr && hpBar->gameObject()->activeSelf()) {
      hpBar->gameObject()->SetActive(false);
      hpBarHidden_ = true;
    }
    // A user's hero on the ground lands nowhere else than where it stands.
    const float y = user->isThrownAway ? user->posThrownAway : user->transform().position().y;
    skill4Pos = {user->transform().position().x, y, 0};
  }
  PlaySound(skill4Audio);
  StopSkill3();
  PressSkill(4, {&skill4, false, true, UseMark::None, true});
  if (cd != nullptr && cd->activeSelf()) {
    cd->SetActive(false);
    cdHidden_ = true;
  }
}

void KaernoAnim::Lift(PlayerAnim& target) const {
  // Only a hero that falls under gravity is lifted: a hero held on the ground (or carried by a
  // scripted throw) would be pushed off the battlefield for good.
  if (!target.isThrownAway) return;
  engine::Rigidbody2D* body2D = target.rigidbody();
  if (body2D == nullptr || body2D->gravityScale == 0) return;
  body2D->velocity = {};
  body2D->AddForce({0, skill4Force});
}

void KaernoAnim::FinisherHit() {
  const int amount = CountDamageSkill(3) / kFinisherShares;
  const engine::Vector3 origin = transform().position();
  if (IsUserHero()) {
    GatherAirborne();
    for (PlayerAnim* e : enemys) {
      if (e->isDie || !e->gameObject()->activeInHierarchy()) continue;
      Lift(*e);
      e->ReceiveDamage(amount, Effect::None, 0, 0, origin, false, false, nullptr);
    }
  } else if (ControlGame* cg = ControlGame::ins; cg != nullptr && cg->player != nullptr && !cg->player->isDie) {
    cg->player->ReceiveDamage(amount, Effect::None, 0, 0, origin, false, false, nullptr);
  }
  transform().SetPosition(skill4Pos);
  lane = LaneOf(skill4Pos.y);
  StartRoutine(Skill4AddForce2());
  if (!IsUserHero()) {
    if (ControlGame* cg = ControlGame::ins; cg != nullptr && cg->player != nullptr && !cg->player->isDie) {
      Lift(*cg->player);
    }
  }
}

Routine KaernoAnim::Skill4AddForce2() {
  co_await WaitSeconds{timeSkill4};
  const auto push = [this](PlayerAnim& target) {
    if (target.isDie || !target.gameObject()->activeInHierarchy()) return;
    engine::Rigidbody2D* body2D = target.rigidbody();
    if (body2D != nullptr && body2D->gravityScale != 0) body2D->AddForce({0, -skill4Force2});
  };
  if (IsUserHero()) {
    for (PlayerAnim* e : enemys) push(*e);
  } else if (ControlGame* cg = ControlGame::ins; cg != nullptr && cg->player != nullptr) {
    push(*cg->player);
  }
  co_await NextFrame{};
}

// --- Events ------------------------------------------------------------------------------------

void KaernoAnim::OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  const std::string& clip = trackEntry.animationName();
  if (e.name == EventName::attack) {
    if (clip == skill1_1) {
      PlaySound(skill11Audio);
      StartRoutine(Skill1_1DealDamage());
    } else if (clip == skill1_2) {
      PlaySound(skill12Audio);
      if (tornador != nullptr && SkillPool::pool != nullptr) {
        if (auto* tornado = SkillPool::pool->SpawnAs<KaernoTornador>(*tornador)) {
          tornado->OnSpawn(*this, transform().position(), isLeft);
        }
      }
    } else if (clip == skill2) {
      StartRoutine(SlashDealDamage(kSlashSlot1));
      StartRoutine(SlashDealDamage(kSlashSlot2));
    }
  } else if (e.name == EventName::call && clip == skill4) {
    FinisherHit();
  }
}

}  // namespace game
