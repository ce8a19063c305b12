#include "game/heroes/dromm/DrommAnim.hpp"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/dromm/DrommImprint.hpp"
#include "game/heroes/dromm/DrommSkill1.hpp"
#include "game/heroes/dromm/DrommSkill2.hpp"

namespace game {

using engine::Routine;

namespace {
// The opponents a hit or a skill walks, copied so that what the walk does cannot change it.
std::vector<PlayerAnim*>& Opponents() {
  static std::vector<PlayerAnim*> walk = [] {
    std::vector<PlayerAnim*> v;
    v.reserve(16);
    return v;
  }();
  return walk;
}
}  // namespace

// --- Life ----------------------------------------------------------------------------------------

void DrommAnim::OnSpawn() {
  // Nothing of the last life carries over: no shadow to swap onto, no skill 4 half done.
  if (ShadowOut()) shadow->OnDespawn();
  ForgetShadow();
  ++skill4Use_;
  skill4Runs_ = false;
  holding_ = false;
  called_ = false;
  flankersOut_ = 0;
  cdHidden_ = false;
  hpBarHidden_ = false;
  bodyHidden_ = false;
  if (skill4Col != nullptr) skill4Col->SetEnabled(false);
  MeleeHeroAnim::OnSpawn();
}

void DrommAnim::ForgetShadow() {
  shadow = nullptr;
  isSkill2 = false;
}

bool DrommAnim::ShadowOut() const {
  return shadow != nullptr && shadow->gameObject()->activeSelf() && shadow->dromm == this && !shadow->IsFlanker();
}

void DrommAnim::ShadowLeft(const DrommSkill2& leaving) {
  // A newer shadow (or a cast on its way) keeps the fields.
  if (shadow == &leaving) ForgetShadow();
}

engine::Vector3 DrommAnim::At(const engine::Transform* point) const {
  return point != nullptr ? point->position() : transform().position();
}

bool DrommAnim::IsSkill4Clip(const std::string& clip) const {
  return clip == skill4_1 || clip == skill4_2 || clip == skill4_4;
}

void DrommAnim::CopyLanes(const std::string& clip) {
  // The third hit strikes through the second hit's slot, with the lane taken at the second.
  if (clip == attack1) CopyLane(kFirstHitSlot);
  if (clip == attack2) CopyLane(kHitSlot);
  if (clip == skill3) CopyLane(kSlashSlot);
  if (clip == skill4_1) CopyLane(kStrikeSlot);
}

void DrommAnim::OnStart(engine::TrackEntry& trackEntry) {
  MeleeHeroAnim::OnStart(trackEntry);
  if (trackEntry.trackIndex() != EntityAnim::main) return;
  const std::string& clip = trackEntry.animationName();
  // Whatever takes the main track from skill 4 (a status, death, the item's idle) ends it.
  if (skill4Runs_ && !IsSkill4Clip(clip)) EndSkill4();
  if (clip == skill4_1 && skill4Runs_) {
    if (skill4Col != nullptr) skill4Col->SetEnabled(true);
    PlaceMarks();
  }
}

// --- Marks ---------------------------------------------------------------------------------------

void DrommAnim::FeedMarks(int amount) {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return;
  std::vector<PlayerAnim*>& walk = Opponents();
  walk.clear();
  if (IsUserHero()) {
    walk.assign(cg->activeEnemys.begin(), cg->activeEnemys.end());
  } else if (cg->player != nullptr) {
    walk.push_back(cg->player);
  }
  for (PlayerAnim* opponent : walk) {
    if (opponent == nullptr) continue;
    if (DrommImprint* mark = DrommImprint::On(*opponent)) mark->damage += amount;
  }
  walk.clear();
}

void DrommAnim::Mark(PlayerAnim& target, bool lifted) {
  if (imprint == nullptr || SkillPool::pool == nullptr) return;
  auto* mark = SkillPool::pool->SpawnAs<DrommImprint>(*imprint, &target.transform());
  if (mark == nullptr) return;
  engine::Vector3 at = target.transform().position();
  if (lifted) at.y += kMarkHeight;
  mark->OnSpawn(at);
}

void DrommAnim::PlaceMarks() {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return;
  const float x = transform().position().x;
  const auto near = [&](const PlayerAnim* other) {
    return other != nullptr && !other->isDie && other->gameObject()->activeInHierarchy() &&
           std::fabs(other->transform().position().x - x) < kMarkReach && std::abs(other->lane - lane) <= kMarkLanes;
  };
  if (IsUserHero()) {
    std::vector<PlayerAnim*>& walk = Opponents();
    walk.assign(cg->activeEnemys.begin(), cg->activeEnemys.end());
    for (PlayerAnim* enemy : walk) {
      if (near(enemy)) Mark(*enemy, true);
    }
    walk.clear();
  } else if (near(cg->player)) {
    Mark(*cg->player, false);
  }
}

// --- Basic combo ---------------------------------------------------------------------------------

void DrommAnim::BasicHit(int number) { StartRoutine(AttackDealDamage(number == 1 ? kFirstHitSlot : kHitSlot)); }

Routine DrommAnim::AttackDealDamage(std::size_t slot) {
  bool shown = false;
  co_await WaitShown(slot, kHitDelay, shown);
  Weapon* weapon = Slot(slot);
  if (!shown || weapon == nullptr) co_return;
  weapon->DealDamage(ArmBasicHit(*weapon, true, damage));
  // The marks gain his plain damage, also when Furyfang raised the hit.
  FeedMarks(damage);
}

// --- Skill 1: the shuriken -----------------------------------------------------------------------

void DrommAnim::Skill1() {
  MeleeHeroAnim::Skill1();
  if (!PressSkill(1, {&skill1, false, true, UseMark::UserHeroOnly, false, kFastClipFactor})) return;
  if (ShadowOut()) shadow->Skill1();
}

void DrommAnim::ThrowShuriken() {
  if (drommShuriken == nullptr || SkillPool::pool == nullptr) return;
  if (auto* shuriken = SkillPool::pool->SpawnAs<DrommSkill1>(*drommShuriken)) {
    shuriken->OnSpawn(*this, At(posShuriken), isLeft, false);
  }
}

// --- Skill 2: the shadow and the swap ------------------------------------------------------------

void DrommAnim::Skill2() {
  MeleeHeroAnim::Skill2();
  if (isDie) return;
  if (ShadowOut()) {
    // The swap: onto the shadow, at once, with no clip and no lock; refused while tied.
    if (isTied) return;
    DrommSkill2* out = shadow;
    const engine::Vector3 to = out->transform().position();
    transform().SetPosition(to);
    lane = LaneOf(to.y);
    PlaySound(skill2Audio);
    ForgetShadow();
    out->OnDespawn();
    StartCooldownSkill2();
    return;
  }
  // No shadow stands (none was cast, or a cast was cut before it came out): a new cast.
  if (!PressSkill(2, {&skill2, false, false})) return;
  isSkill2 = true;
}

void DrommAnim::CastShadow() {
  DrommSkill2* cast = nullptr;
  if (drommShadow != nullptr && SkillPool::pool != nullptr) cast = SkillPool::pool->SpawnAs<DrommSkill2>(*drommShadow);
  if (cast == nullptr) {
    isSkill2 = false;
    return;
  }
  shadow = cast;
  isSkill2 = true;
  cast->OnSpawnSkill2(*this, At(posShadow), isLeft);
}

// --- Skill 3: the slash --------------------------------------------------------------------------

void DrommAnim::Skill3() {
  MeleeHeroAnim::Skill3();
  if (isDie) return;
  PlaySound(skill3Audio);
  if (!PressSkill(3, {&skill3})) return;
  if (ShadowOut()) shadow->Skill3();
}

Routine DrommAnim::Skill3DealDamage() {
  bool shown = false;
  co_await WaitShown(kSlashSlot, kHitDelay, shown);
  Weapon* weapon = Slot(kSlashSlot);
  if (!shown || weapon == nullptr) co_return;
  const int amount = CountDamageSkill(2);
  weapon->DealDamage(amount);
  FeedMarks(amount);
}

// --- Skill 4: marks, flankers and the strike -----------------------------------------------------

void DrommAnim::Skill4() {
  MeleeHeroAnim::Skill4();
  if (isDie || isTied) return;
  ++skill4Use_;
  skill4Runs_ = true;
  holding_ = false;
  called_ = false;
  flankersOut_ = 0;
  PlaySound(skill4Audio);
  if (!PressSkill(4, {&skill4_1, true, true, UseMark::UserHeroOnly})) {
    skill4Runs_ = false;
    return;
  }
  // Hidden from every weapon until the last stage ends.
  if (cd != nullptr && cd->activeSelf()) {
    cd->SetActive(false);
    cdHidden_ = true;
  }
  if (hpBar != nullptr && hpBar->gameObject()->activeSelf()) {
    hpBar->gameObject()->SetActive(false);
    hpBarHidden_ = true;
  }
  if (body != nullptr && body->activeSelf()) {
    body->SetActive(false);
    bodyHidden_ = true;
  }
}

void DrommAnim::Skill4_2() {
  if (isDie) return;
  lockedAttack = lockedSkill = lockedMove = true;
  Play(EntityAnim::main, skill4_2, false);
}

void DrommAnim::SendFlankers() {
  if (drommShadow == nullptr || SkillPool::pool == nullptr) return;
  const engine::Transform* points[] = {posShadowSkill4_1, posShadowSkill4_2};
  for (int k = 0; k < 2; ++k) {
    auto* flanker = SkillPool::pool->SpawnAs<DrommSkill2>(*drommShadow);
    if (flanker == nullptr) continue;
    ++flankersOut_;
    // The first faces away from where he faces, the second the same way.
    flanker->OnSpawnSkill4(*this, At(points[k]), k == 0 ? !isLeft : isLeft, skill4Use_);
  }
}

void DrommAnim::Skill4_4(uint64_t use) {
  // Only for the skill 4 that sent the flanker, only while it still holds him, never on the dead.
  if (isDie || use != skill4Use_ || !skill4Runs_ || anim == nullptr) return;
  const engine::TrackEntry* entry = anim->state().GetCurrent(EntityAnim::main);
  if (entry == nullptr || (entry->animationName() != skill4_2 && entry->animationName() != skill4_4)) return;
  called_ = true;
  holding_ = false;
  lockedAttack = lockedSkill = lockedMove = true;
  Play(EntityAnim::main, skill4_4, false);
}

void DrommAnim::FlankerGone(uint64_t use) {
  if (use != skill4Use_) return;
  if (flankersOut_ > 0) --flankersOut_;
  EndHoldIfAlone();
}

void DrommAnim::EndHoldIfAlone() {
  if (!holding_ || called_ || flankersOut_ > 0 || !skill4Runs_ || isDie) return;
  EndSkill4();
  DefaultComplete();
}

Routine DrommAnim::Skill4DealDamage() {
  bool shown = false;
  co_await WaitShown(kStrikeSlot, kHitDelay, shown);
  Weapon* weapon = Slot(kStrikeSlot);
  if (!shown || weapon == nullptr) co_return;
  const int amount = CountDamageSkill(3);
  weapon->DealDamage(amount);
  FeedMarks(amount);
}

void DrommAnim::EndSkill4() {
  skill4Runs_ = false;
  holding_ = false;
  if (skill4Col != nullptr) skill4Col->SetEnabled(false);
  if (cdHidden_) {
    cdHidden_ = false;
    if (cd != nullptr && !isThrownAway) cd->SetActive(true);
  }
  if (bodyHidden_) {
    bodyHidden_ = false;
    if (body != nullptr && !isDie) body->SetActive(true);
  }
  if (hpBarHidden_) {
    hpBarHidden_ = false;
    if (hpBar != nullptr && !isDie) hpBar->gameObject()->SetActive(true);
  }
}

bool DrommAnim::NextStage(const std::string& clip) {
  if (clip == skill4_1) {
    Skill4_2();
    return true;
  }
  if (clip == skill4_2) {
    // He holds, hidden, until a flanker calls, or ends here when none is left to call.
    holding_ = skill4Runs_;
    EndHoldIfAlone();
    return true;
  }
  if (clip == skill4_4) EndSkill4();
  return false;
}

// --- Events --------------------------------------------------------------------------------------

void DrommAnim::OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  const std::string& clip = trackEntry.animationName();
  if (e.name == EventName::attack) {
    if (clip == skill1) {
      ThrowShuriken();
      PlaySound(skill1Audio);
    } else if (clip == skill3) {
      StartRoutine(Skill3DealDamage());
    } else if (clip == skill4_4) {
      StartRoutine(Skill4DealDamage());
    }
  } else if (e.name == EventName::call) {
    if (clip == skill2) {
      PlaySound(skill2Audio);
      CastShadow();
    } else if (clip == skill4_2) {
      SendFlankers();
    }
  }
}

}  // namespace game
