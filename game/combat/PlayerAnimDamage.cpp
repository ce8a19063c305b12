// The damage operation and death of the hero base: every hit in the game ends here. In a fixed
// order a hit shows its effect, may be dodged, advances the attacker's marks, applies the items
// that reflect, raise or heal, is reduced, is counted for quests and achievements, spends armour
// then HP, refreshes the bars, lets the match bring in more enemies, and then kills the hero or
// plays its hit reaction and applies its status effect.
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/combat/effects/MoveDecreaseHP.hpp"
#include "game/combat/effects/TiedEfx.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/screen/UIGameplay.hpp"
#include "game/heroes/merrith/ControlMerrithImprint.hpp"
#include "game/heroes/selvane/SelvaneImprint.hpp"

namespace game {

namespace {

// Shares of a hit's damage, taken in single precision and rounded half to even.
constexpr float kMerrithBonusRate = 0.35f;
constexpr float kBarbcloakRate = 0.15f;
constexpr float kBloodScentRate = 0.02f;
constexpr float kGorewhetRate = 0.25f;
constexpr float kCinderplateRate = 0.02f;
// A campaign enemy calls the next group once its HP falls below this share of its maximum.
constexpr float kCampaignCallRate = 0.3f;
// How long the crossbow mark outlives the last crossbow hit, and the combo the last hit.
constexpr float kImprintSeconds = 4.0f;
constexpr float kComboResetSeconds = 0.74f;
// The floating number starts this high over the hero.
constexpr engine::Vector3 kDecreaseHPOffset{0, 0.7f, 0};
// Kills counted while the survival kill counting is on; each one past this counts quest 6.
constexpr int kSurvivalKillsForQuest = 4;
constexpr int kHalfHPDivisor = 10;
constexpr int kHalfHPTenths = 5;
// Combo counts that reach the three combo achievements.
constexpr int kCombo1 = 20;
constexpr int kCombo2 = 30;
constexpr int kCombo3 = 50;

// Daily quests and achievements counted here.
constexpr int kQuestEnemyDiedSurvival = 2;
constexpr int kQuestDamage = 5;
constexpr int kQuestSurvivalKills = 6;
constexpr int kAchievementCampaignKill = 0;
constexpr int kAchievementCombo1 = 3;
constexpr int kAchievementCombo2 = 4;
constexpr int kAchievementCombo3 = 5;
constexpr int kAchievementHit1 = 11;
constexpr int kAchievementHit2 = 12;

int Share(int amount, float rate) { return engine::Round(static_cast<float>(amount) * rate); }

bool IsComputerHero(const PlayerAnim& hero) { return hero.gameObject()->tag == Tags::enemy; }

// A computer hero the match reacts to: the crossbow hero's decoy only draws fire. Hitting or
// felling it calls no group or wave, wins nothing and counts for no quest or achievement.
bool IsEnemyHero(const PlayerAnim& hero) { return IsComputerHero(hero) && !hero.IsIllusion(); }

void AddQuest(int id, int amount) {
  if (ControlGame::ins != nullptr) ControlGame::ins->AddQuestValue(id, amount);
}

void AddAchievement(int id, int amount) {
  if (ControlGame::ins != nullptr) ControlGame::ins->AddAchievementValue(id, amount);
}

PlayerAnim* UserHero() { return ControlGame::ins != nullptr ? ControlGame::ins->player : nullptr; }

}  // namespace

void PlayerAnim::ReceiveDamage(int _damage, Effect efx, float timeEfx, float rateSlow, engine::Vector3 firstPos,
                               bool _isBloodScent, bool isCinderplate, PlayerAnim* enemy) {
  // 1: a dead hero, or one back in its pool, takes no more hits (a late bolt, a reflection).
  if (isDie || !gameObject()->activeInHierarchy()) return;
  ControlGame* cg = ControlGame::ins;
  const int oldHP = hp;
  int d = _damage;
  // 2
  const float r = engine::Random::Range(0.0f, 1.0f);
  // 3: every hit shows, dodged or not.
  SpawnHitEffect();
  // 4
  if (r <= rateDodge) return;
  // 5
  if (enemy != nullptr && enemy->IsMerrith()) d = CountMerrithImprint(d);
  // 6: a hit from behind lights the right marks.
  if (enemy != nullptr && enemy->IsSelvane() && selvaneImprint != nullptr) {
    if (enemy->isLeft == isLeft) {
      selvaneImprint->SpawnRight();
    } else {
      selvaneImprint->SpawnLeft();
    }
  }
  // 7
  isReceiveDamage = true;
  // 8: the reflection names no attacker, so it is never reflected back.
  if (isBarbcloak && enemy != nullptr) {
    enemy->ReceiveDamage(Share(d, kBarbcloakRate), Effect::None, 0, 0, engine::Vector3{}, false, false, nullptr);
  }
  // 9
  if (_isBloodScent) d += Share(d, kBloodScentRate);
  // 10: the heal may lift the user's hero above its maximum.
  PlayerAnim* user = UserHero();
  if (user != nullptr && user->isGorewhet && IsComputerHero(*this)) user->hp += Share(d, kGorewhetRate);
  // 11: a reduction above 100 % absorbs the hit; it never heals.
  int reduced = std::max(0, engine::Round((1 - reduceDamageRate) * static_cast<float>(d)));
  // 12: a decoy counts for nothing; what one hit counts is saved in one write.
  if (!IsIllusion()) {
    engine::PlayerPrefs::Group oneWrite;
    AddQuest(kQuestDamage, reduced);
    AddAchievement(kAchievementHit1, 1);
    AddAchievement(kAchievementHit2, 1);
  }
  // 13: the burn takes a share of this hero's own maximum, whatever the aura passed.
  if (isCinderplate) reduced = Share(maxHP, kCinderplateRate);
  // 14
  if (reduced > 0) ShowDecreaseHP(reduced);
  // 15: armour smaller than the unreduced hit is lost and absorbs nothing; otherwise it takes the
  // reduced damage, and what a burn larger than the armour leaves comes off HP.
  if (armor < d) {
    armor = 0;
    hp -= reduced;
  } else if (reduced > armor) {
    hp -= reduced - armor;
    armor = 0;
  } else {
    armor -= reduced;
  }
  // 16: the survival kill counting starts once the user's hero is hit from above half its HP or
  // left below it.
  if (cg != nullptr && IsUserHero() && cg->gameMode == GameMode::Survival) {
    const int m = (maxHP / kHalfHPDivisor) * kHalfHPTenths;
    if (oldHP > m || hp < m) isCountEnemy = true;
  }
  // 17
  UpdateHPBar();
  // 18
  if (IsEnemyHero(*this)) {
    if (cg != nullptr) {
      switch (cg->gameMode) {
        case GameMode::Campaign:
          if (static_cast<float>(hp) < static_cast<float>(maxHP) * kCampaignCallRate && !isSpawnedNewEnemy) {
            isSpawnedNewEnemy = true;
            cg->SpawnEnemyCampaign();
          }
          break;
        case GameMode::Survival:
          if (hp < 0 && cg->curEnemy != static_cast<int>(cg->enemySurvival.size())) cg->SpawnEnemySurvival();
          break;
        case GameMode::Tournament:
          break;
      }
    }
  } else if (!IsComputerHero(*this) && UIGameplay::ins != nullptr) {
    UIGameplay::ins->UpdateHPBar();
  }
  // 19: only HP below 0 kills; at 0 the hero lives on.
  if (hp < 0) {
    if (cg != nullptr && IsEnemyHero(*this) && cg->gameMode == GameMode::Campaign) {
      AddAchievement(kAchievementCampaignKill, 1);
    }
    Die();
    return;
  }
  // 20
  Hit();
  ApplyEffect(efx, timeEfx, rateSlow, firstPos);
}

void PlayerAnim::SpawnHitEffect() {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr || EffectPool::pool == nullptr) return;
  const int index = heroID - 1;
  if (index < 0 || index >= static_cast<int>(cg->receiveDamageEffect.size())) return;
  const engine::Template* prefab = cg->receiveDamageEffect[static_cast<std::size_t>(index)];
  if (prefab == nullptr) return;
  if (PoolPrefab* effect = EffectPool::pool->Spawn(*prefab, &transform())) effect->OnSpawn();
}

int PlayerAnim::CountMerrithImprint(int d) {
  const int n = merrithImprintCount;
  merrithImprintCount = n + 1;
  if (n == 0) {
    ReturnMerrithImprint();
    ControlGame* cg = ControlGame::ins;
    if (cg != nullptr && cg->merrithImprint != nullptr && SkillPool::pool != nullptr) {
      merrithImprint = SkillPool::pool->SpawnAs<ControlMerrithImprint>(*cg->merrithImprint, &transform());
    }
    if (merrithImprint != nullptr) {
      merrithImprint->OnSpawn();
      merrithImprint->Imprint1();
      merrithImprint->transform().localPosition = {0, 0, 0};
    }
  } else if (n == 1) {
    if (merrithImprint != nullptr) merrithImprint->Imprint2();
  } else {
    const int bonus = Share(d, kMerrithBonusRate);
    // The third stage gives itself back; the cycle starts again from no mark.
    if (merrithImprint != nullptr) merrithImprint->Imprint3();
    merrithImprintCount = 0;
    merrithImprint = nullptr;
    d += bonus;
  }
  StartDespawnImprintCoroutine();
  return d;
}

void PlayerAnim::StartDespawnImprintCoroutine() {
  if (despawnMerrithImprintCoroutine) StopRoutine(despawnMerrithImprintCoroutine);
  despawnMerrithImprintCoroutine = StartRoutine(DespawnImprint());
}

engine::Routine PlayerAnim::DespawnImprint() {
  co_await engine::WaitSeconds{kImprintSeconds};
  ReturnMerrithImprint();
  merrithImprintCount = 0;
}

void PlayerAnim::ShowDecreaseHP(int reduced) {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr || cg->decreaseHP == nullptr || SkillPool::pool == nullptr) return;
  auto* number = SkillPool::pool->SpawnAs<MoveDecreaseHP>(*cg->decreaseHP);
  if (number == nullptr) return;
  if (number->text != nullptr) {
    // Written into the text's own buffer: no temporary strings for a number shown on every hit.
    char digits[16] = {'-'};
    const auto written = std::to_chars(digits + 1, digits + sizeof digits, reduced);
    number->text->text.assign(digits, written.ptr);
  }
  number->transform().SetPosition(transform().position() + kDecreaseHPOffset);
  number->takenByUser = IsUserHero();
  number->OnSpawn();
}

void PlayerAnim::UpdateHPBar() {
  if (hpBar == nullptr) return;
  hpBar->maxValue = static_cast<float>(maxHP);
  hpBar->value = static_cast<float>(hp);
}

void PlayerAnim::ApplyEffect(Effect efx, float timeEfx, float rateSlowValue, engine::Vector3 firstPos) {
  // The pushes drive the hero away from the origin and turn it to face it; an origin at the
  // hero's own x pushes it to the right.
  const bool pushedRight = !(firstPos.x > transform().position().x);
  switch (efx) {
    case Effect::None:
      break;
    case Effect::Stun:
      Stun(timeEfx);
      break;
    case Effect::Slow:
      Slow(rateSlowValue, timeEfx);
      break;
    case Effect::ThrownAway:
      StartThroughAway(timeEfx);
      break;
    case Effect::Tied:
      Tied(timeEfx);
      break;
    case Effect::ThrownDunna:
      StartRoutine(OnThrownDunna());
      break;
    case Effect::KnockBack:
      StartRoutine(KnockBack(pushedRight, timeEfx));
      break;
    case Effect::KnockBackMerrith:
      StartRoutine(KnockBackMerrith(pushedRight));
      break;
  }
}

void PlayerAnim::Hit() {
  PlayerAnim* user = UserHero();
  if (IsEnemyHero(*this) && user != nullptr) {
    user->combo += 1;
    if (user->combo > kCombo1) {
      engine::PlayerPrefs::Group oneWrite;
      AddAchievement(kAchievementCombo1, 1);
      if (user->combo > kCombo2) AddAchievement(kAchievementCombo2, 1);
      if (user->combo > kCombo3) AddAchievement(kAchievementCombo3, 1);
    }
    // A user's hero already back in its pool keeps no timer.
    if (user->gameObject()->activeInHierarchy()) user->StartCombo();
  }
  // A hit during the reaction does not restart it; the hero controller clears isHit when
  // mix_hit completes.
  if (isHit) return;
  isHit = true;
  if (anim == nullptr || mix_hit.empty()) return;
  anim->state().ClearTrack(0);
  anim->state().SetAnimation(0, mix_hit, false);
}

void PlayerAnim::StartCombo() {
  if (combo2Coroutine) StopRoutine(combo2Coroutine);
  combo2Coroutine = StartRoutine(ResetCombo());
}

engine::Routine PlayerAnim::ResetCombo() {
  co_await engine::WaitSeconds{kComboResetSeconds};
  combo = 0;
}

void PlayerAnim::Die() {
  // The bookkeeping of a death runs once a life: a second call would count the kill twice.
  if (isDie) return;
  ControlGame* cg = ControlGame::ins;
  // 1
  lockedAttack = true;
  lockedSkill = true;
  lockedMove = true;
  if (body != nullptr) body->SetActive(false);
  if (hpBar != nullptr) hpBar->gameObject()->SetActive(false);
  // 2: only an imprint that still marks this hero.
  if (SelvaneImprint* imprint = selvaneImprint;
      imprint != nullptr && imprint->hero() == this && imprint->gameObject()->activeInHierarchy()) {
    imprint->OnDespawn();
  }
  // 3
  const bool computer = IsEnemyHero(*this);
  if (computer && cg != nullptr) {
    std::erase(cg->activeEnemys, this);
    PlayerAnim* user = cg->player;
    if (user != nullptr && user->isCountEnemy) {
      user->countEnemy += 1;
      if (user->countEnemy > kSurvivalKillsForQuest) AddQuest(kQuestSurvivalKills, 1);
    }
  }
  // 4
  const bool wasSlow = isSlow;
  isDie = true;
  if (wasSlow) StopSlow();
  // 5: isStun, isHit and isFuryfang keep their values until the next spawn.
  isThrownAway = false;
  isSlow = false;
  isGorewhet = false;
  isAttack = false;
  isTied = false;
  isBloodScent = false;
  isKnockBack = false;
  isBarbcloak = false;
  // 6: what this hero carries goes back with it.
  if (cd != nullptr && cd->activeSelf()) cd->SetActive(false);
  ReturnMerrithImprint();
  ReturnTiedEfx();
  // 7: the user's hero's death goes on in its controller's death fade.
  if (!computer || cg == nullptr) return;
  // 8
  switch (cg->gameMode) {
    case GameMode::Tournament:
      cg->StartWin();
      break;
    case GameMode::Survival:
      AddQuest(kQuestEnemyDiedSurvival, 1);
      // Counted among the living, not the pool: two enemies that fall within one death fade
      // would otherwise both see the other still out, and nobody would be left to win against.
      if (cg->isLastestEnemy && cg->activeEnemys.empty()) cg->StartWin();
      break;
    case GameMode::Campaign:
      if (cg->isLastestEnemy && cg->activeEnemys.empty()) cg->StartWin();
      break;
  }
}

}  // namespace game
