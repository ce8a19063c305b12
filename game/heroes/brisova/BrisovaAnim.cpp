#include "game/heroes/brisova/BrisovaAnim.hpp"

#include <algorithm>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Button.hpp"
#include "game/combat/input/GetInput.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/data/EventName.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/brisova/BrisovaKnife.hpp"
#include "game/heroes/brisova/BrisovaKnifeSkill2.hpp"
#include "game/heroes/brisova/BrisovaKnifeSkill22.hpp"

namespace game {

using engine::Routine;
using engine::WaitSeconds;

namespace {

// A pooled object of `T` from `prefab`, or null with a log line: a missing template costs the
// throw its knife, never the match.
template <class T>
T* SpawnKnife(const engine::Template* prefab, const char* what) {
  if (prefab == nullptr || SkillPool::pool == nullptr) {
    engine::Log::Warning("Brisova: no ", what, " to spawn");
    return nullptr;
  }
  T* spawned = SkillPool::pool->SpawnAs<T>(*prefab);
  if (spawned == nullptr) engine::Log::Warning("Brisova: the ", what, " template '", prefab->name(), "' gave nothing");
  return spawned;
}

bool OnField(const PlayerAnim* hero) {
  return hero != nullptr && !hero->isDie && hero->gameObject()->activeInHierarchy();
}

}  // namespace

void BrisovaAnim::OnSpawn() {
  // Cleared before the base's own idle call, so a hero that left the field spinning starts its
  // next life in idle; the list is emptied before her behaviour level starts.
  isUlti = false;
  skill4Coroutine = {};
  knifes.clear();
  hadKnife = false;
  cdHidden_ = false;
  passivePending_ = false;
  ++life;
  // Room for every opponent a strike may walk, taken outside the fight's frames.
  if (ControlGame::ins != nullptr) struck_.reserve(ControlGame::ins->activeEnemys.capacity() + 1);
  MeleeHeroAnim::OnSpawn();
}

void BrisovaAnim::BasicHit(int number) {
  StartRoutine(BasicHitAfter(number == 3 ? kThirdCutSlot : kComboSlot, kComboHitFrames));
}

void BrisovaAnim::CopyLanes(const std::string& clip) {
  const int number = AttackNumber(clip);
  if (number != 0) CopyLane(kComboSlot);
  if (number == 3) CopyLane(kThirdCutSlot);
  if (clip == skill4) CopyLane(kSpinSlot);
  if (clip == skill3_2 || clip == skill3_3 || clip == passive) CopyLane(kStrikeSlot);
}

void BrisovaAnim::Idle() {
  // The spin keeps its clip: attacks and skills end it, idling does not.
  if (isUlti) return;
  MeleeHeroAnim::Idle();
}

void BrisovaAnim::ShowCd() {
  if (!cdHidden_) return;
  cdHidden_ = false;
  // A throw hides the display itself and shows it when it lands.
  if (cd != nullptr && !isThrownAway && !isDie) cd->SetActive(true);
}

bool BrisovaAnim::Dashing() const {
  if (anim == nullptr) return false;
  const engine::TrackEntry* entry = anim->state().GetCurrent(EntityAnim::main);
  if (entry == nullptr) return false;
  const std::string& clip = entry->animationName();
  return clip == slip_1 || clip == slip_2 || clip == slip_3;
}

// --- Skill 1: the thrown knife -------------------------------------------------------------------

void BrisovaAnim::Skill1() {
  MeleeHeroAnim::Skill1();
  // A tie does not keep her from throwing.
  PressSkill(1, {.clip = &skill1, .setupPose = true});
}

void BrisovaAnim::ThrowKnife() {
  auto* k = SpawnKnife<BrisovaKnife>(knife, "thrown knife");
  if (k != nullptr) {
    engine::Vector3 at = transform().position();
    at.y += kThrowHeight;
    k->OnSpawn(*this, at, isLeft);
    k->KnifeSkill1();
  }
  PlaySound(skill1Audio);
}

// --- Skill 2: the knife rain -------------------------------------------------------------------

void BrisovaAnim::Skill2() {
  MeleeHeroAnim::Skill2();
  if (!PressSkill(2, {.clip = &skill2, .refusedWhileTied = true, .hidesBody = true, .setupPose = true})) return;
  if (cd != nullptr) {
    cd->SetActive(false);
    cdHidden_ = true;
  }
}

void BrisovaAnim::RainKnives() {
  const engine::Vector3 here = transform().position();
  for (int i = 0; i < kRainKnives; ++i) {
    auto* k = SpawnKnife<BrisovaKnifeSkill2>(knifeSkill2, "falling knife");
    if (k == nullptr) continue;
    const float offset = -kRainSpacing * static_cast<float>(kRainKnives / 2) + kRainSpacing * static_cast<float>(i);
    k->OnSpawn(*this, {here.x + offset, here.y + kRainHeight, here.z});
  }
  if (auto* big = SpawnKnife<BrisovaKnifeSkill22>(knifeSkill22, "big knife")) {
    big->OnSpawn(*this, {here.x, here.y + kBigKnifeHeight, here.z});
  }
  PlaySound(skill2Audio);
}

// --- Skill 3: the blink ------------------------------------------------------------------------

engine::Transform* BrisovaAnim::NearestKnife() const {
  const engine::Vector3 here = transform().position();
  engine::Transform* best = nullptr;
  float bestDistance = 0;
  for (engine::Transform* k : knifes) {
    if (k == nullptr) continue;
    const float d = (k->position() - here).Magnitude();
    if (best == nullptr || d < bestDistance) {
      best = k;
      bestDistance = d;
    }
  }
  return best != nullptr && bestDistance < kBlinkReach ? best : nullptr;
}

engine::Transform* BrisovaAnim::NearestEnemy() const {
  if (ControlGame::ins == nullptr) return nullptr;
  const engine::Vector3 here = transform().position();
  PlayerAnim* best = nullptr;
  float bestDistance = 0;
  for (PlayerAnim* candidate : ControlGame::ins->activeEnemys) {
    if (!OnField(candidate)) continue;
    const float d = (candidate->transform().position() - here).Magnitude();
    if (best == nullptr || d < bestDistance) {
      best = candidate;
      bestDistance = d;
    }
  }
  return best != nullptr && bestDistance < kBlinkReach ? &best->transform() : nullptr;
}

bool BrisovaAnim::BlinkFindsTarget() const {
  if (NearestKnife() != nullptr) return true;
  if (IsUserHero()) return NearestEnemy() != nullptr;
  return ControlGame::ins != nullptr && ControlGame::ins->player != nullptr &&
         ControlGame::ins->player->gameObject()->activeInHierarchy();
}

bool BrisovaAnim::SkillFindsTarget(int skill) const {
  return skill != 3 || (!isTied && BlinkFindsTarget());
}

void BrisovaAnim::Skill3() {
  MeleeHeroAnim::Skill3();
  if (isDie || isTied) return;
  // Nowhere to blink to: no cooldown, nothing plays.
  if (!BlinkFindsTarget()) return;
  if (!PressSkill(3, {.clip = &skill3_1, .refusedWhileTied = true, .setupPose = true})) return;
  hadKnife = NearestKnife() != nullptr;
}

bool BrisovaAnim::NextStage(const std::string& clip) {
  if (clip != skill3_1) return false;
  Blink();
  return true;
}

void BrisovaAnim::Blink() {
  if (isDie) return;
  const auto landAt = [this](engine::Vector3 p) {
    // An opponent in the air (thrown, leaping) is struck where it stands over the field: the
    // blink never carries her off the battlefield.
    if (const ControlGame* cg = ControlGame::ins) {
      p.x = std::clamp(p.x, cg->leftDown.x, std::max(cg->leftDown.x, cg->upRight.x));
      p.y = std::clamp(p.y, cg->leftDown.y, std::max(cg->leftDown.y, cg->upRight.y));
    }
    lane = LaneOf(p.y);
    transform().SetPosition(p);
  };
  if (hadKnife) {
    if (engine::Transform* k = NearestKnife()) {
      const engine::Vector3 p = k->position();
      // Taken by the blink, the knife gives no pick-up spin.
      for (std::size_t i = 0; i < knifes.size(); ++i) {
        if (knifes[i] == k) {
          knifes.erase(knifes.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      }
      if (k->gameObject()->activeSelf() && SkillPool::pool != nullptr) {
        if (auto* prefab = k->gameObject()->GetComponent<PoolPrefab>()) SkillPool::pool->Despawn(prefab);
      }
      landAt(p);
      Skill3_3();
      return;
    }
  } else if (IsUserHero()) {
    if (engine::Transform* e = NearestEnemy()) {
      landAt(e->position());
      Skill3_2();
      return;
    }
  } else if (ControlGame::ins != nullptr && ControlGame::ins->player != nullptr &&
             ControlGame::ins->player->gameObject()->activeInHierarchy()) {
    landAt(ControlGame::ins->player->transform().position());
    Skill3_2();
    return;
  }
  // The knife she aimed at went, or the opponent did, during the wind-up: she stays where she
  // is and the cooldown of the press runs on.
  DefaultComplete();
}

void BrisovaAnim::Skill3_3() {
  PlaySound(skill3Audio);
  // On either side: the running cooldown ends sooner.
  cooldownSkill3 += kCooldownGain;
  PressSkill(3, {.clip = &skill3_3, .cooldownAtPress = false, .setupPose = true});
}

void BrisovaAnim::Skill3_2() {
  PlaySound(skill3Audio);
  PressSkill(3, {.clip = &skill3_2, .cooldownAtPress = false, .setupPose = true});
}

void BrisovaAnim::DirectHits(float reach, int amount) {
  const float x = transform().position().x;
  struck_.clear();
  if (IsUserHero()) {
    if (ControlGame::ins != nullptr) struck_.assign(ControlGame::ins->activeEnemys.begin(), ControlGame::ins->activeEnemys.end());
  } else if (ControlGame::ins != nullptr && ControlGame::ins->player != nullptr) {
    struck_.push_back(ControlGame::ins->player);
  }
  for (PlayerAnim* target : struck_) {
    // A victim of an earlier strike may have died and left the field.
    if (!OnField(target) || target == this) continue;
    const float tx = target->transform().position().x;
    if (tx < x - reach || tx > x + reach) continue;
    if (target->lane < lane - kStrikeLanes || target->lane > lane + kStrikeLanes) continue;
    target->ReceiveDamage(amount, Effect::None, 0, 0, transform().position(), false, false, nullptr);
  }
}

// --- The pick-up spin ----------------------------------------------------------------------------

void BrisovaAnim::Passive() {
  if (isDie || isStun || isThrownAway) return;
  // The dash's last stage would take the clip over: the spin waits for the dash to end.
  if (Dashing()) {
    passivePending_ = true;
    return;
  }
  StartPassive();
}

void BrisovaAnim::StartPassive() {
  passivePending_ = false;
  // An attack it cuts short never completes: its count goes back to 0, as a stun's does.
  attackCount = 0;
  PressSkill(0, {.clip = &passive, .cooldownAtPress = false, .setupPose = true});
}

// --- Skill 4: the spin ---------------------------------------------------------------------------

void BrisovaAnim::Skill4() {
  MeleeHeroAnim::Skill4();
  if (isDie) return;
  const bool user = IsUserHero();
  if (user) StartRoutine(OnUseSkill());
  if (isUlti) {
    StartCooldownSkill4();
    StopRoutine(skill4Coroutine);
    skill4Coroutine = {};
    if (user && ControlGame::ins != nullptr && ControlGame::ins->skillButtons.size() > 4 &&
        ControlGame::ins->skillButtons[4] != nullptr) {
      ControlGame::ins->skillButtons[4]->gameObject()->SetActive(false);
    }
    lockedMove = false;
    isUlti = false;
    Idle();
    return;
  }
  lockedAttack = false;
  isUlti = true;
  lockedSkill = false;
  lockedMove = true;
  if (user) {
    if (auto* input = GetComponent<GetInput>()) {
      input->isLeft = false;
      input->isRight = false;
      input->isUp = false;
      input->isDown = false;
    }
  }
  if (anim != nullptr) anim->skeleton().SetToSetupPose();
  Play(EntityAnim::main, skill4, true);
}

Routine BrisovaAnim::OnSkill4() {
  while (true) {
    Weapon* weapon = Slot(kSpinSlot);
    const auto* box = weapon != nullptr ? weapon->GetComponent<engine::Collider2D>() : nullptr;
    if (box != nullptr && box->enabled()) break;
    co_await engine::NextFrame{};
  }
  for (int hit = 0; hit < kSpinHits; ++hit) {
    if (Weapon* weapon = Slot(kSpinSlot)) weapon->DealDamage(CountDamageSkill(3));
    PlaySound(skill4Audio);
    co_await WaitSeconds{timeSkill4 / static_cast<float>(kSpinHits)};
  }
  if (IsUserHero() && ControlGame::ins != nullptr && ControlGame::ins->skillButtons.size() > 4 &&
      ControlGame::ins->skillButtons[4] != nullptr) {
    ControlGame::ins->skillButtons[4]->gameObject()->SetActive(false);
  }
  isUlti = false;
  if (!isTied) lockedMove = false;
  skill4Coroutine = {};
  Idle();
  StartCooldownSkill4();
}

void BrisovaAnim::EndSpin() {
  if (!skill4Coroutine) return;
  StopRoutine(skill4Coroutine);
  skill4Coroutine = {};
  isUlti = false;
  StartCooldownSkill4();
}

void BrisovaAnim::Stun(float time) {
  if (isDie) return;
  MeleeHeroAnim::Stun(time);
  EndSpin();
}

void BrisovaAnim::KnockBack() {
  if (isDie) return;
  MeleeHeroAnim::KnockBack();
  EndSpin();
}

// --- Animation callbacks -------------------------------------------------------------------------

void BrisovaAnim::OnStart(engine::TrackEntry& trackEntry) {
  MeleeHeroAnim::OnStart(trackEntry);
  const std::string& clip = trackEntry.animationName();
  if (clip != mix_hit && clip != skill4) EndSpin();
  if (trackEntry.trackIndex() != EntityAnim::main) return;
  // Whatever takes the main track from the rain (a stun, a push, a throw, another action)
  // brings the cooldown display back; the hurtbox comes back through the shared clip change.
  if (clip != skill2) ShowCd();
  // A pick-up waiting for the dash is dropped by anything but the dash's own stages.
  if (clip != slip_1 && clip != slip_2 && clip != slip_3) passivePending_ = false;
  if (clip == skill3_3) {
    DirectHits(kKnifeStrikeReach, CountDamageSkill(2));
    StartRoutine(SkillHitWhenShown(kStrikeSlot, kStrikeHitDelay, CountDamageSkill(2)));
  } else if (clip == skill3_2) {
    DirectHits(kStrikeReach, CountDamageSkill(2));
    StartRoutine(SkillHitWhenShown(kStrikeSlot, kStrikeHitDelay, CountDamageSkill(2)));
  } else if (clip == passive) {
    PlaySound(skill2Audio);
    DirectHits(kStrikeReach, damage / 2);
    StartRoutine(SkillHitWhenShown(kStrikeSlot, kStrikeHitDelay,
                                   engine::Round(static_cast<float>(damage) * kPassiveShare)));
  } else if (clip == skill4 && !skill4Coroutine) {
    skill4Coroutine = StartRoutine(OnSkill4());
  }
}

void BrisovaAnim::OnComplete(engine::TrackEntry& trackEntry) {
  const std::string& clip = trackEntry.animationName();
  // Every loop of the spin completes; the spin ends its own way.
  if (clip == skill4) return;
  if (clip == slip_3 && passivePending_ && !isStun && !isThrownAway && !isDie) {
    StartPassive();
    return;
  }
  MeleeHeroAnim::OnComplete(trackEntry);
  if (clip == skill2) ShowCd();
}

void BrisovaAnim::OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) {
  const std::string& clip = trackEntry.animationName();
  if (clip == skill1 && e.name == EventName::attack) {
    ThrowKnife();
  } else if (clip == skill2 && e.name == EventName::call) {
    RainKnives();
  }
}

}  // namespace game
