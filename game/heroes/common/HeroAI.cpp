/*
 * Gives the behaviour levels their common senses and tools: where the user's hero is, when to
 * dodge, random draws and waits on the driven hero's locks. The aim methods only write dirMove,
 * and the level's own movement acts on it afterwards. A missing hero is an expected state here,
 * and each test has a fixed answer for it.
 */
#include "game/heroes/common/HeroAI.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/KnownCast.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Template.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/combat/RangePlayer.hpp"

namespace game {

const bool HeroAI::kNoLock = false;

void HeroAI::ReadFrames(int& low, int& high, const engine::TemplateValues& values, const char* lowKey,
                        const char* highKey) {
  // Only the low bound is corrected; DrawFrames raises a draw that still falls below 1.
  low = std::max(1, values.Int(lowKey, low));
  high = values.Int(highKey, high);
}

void HeroAI::ReadSeconds(float& low, float& high, const engine::TemplateValues& values, const char* lowKey,
                         const char* highKey) {
  low = std::max(0.0f, values.Float(lowKey, low));
  // Bounds of 2 and 1 become 2 and 2, a fixed pause.
  high = std::max(low, values.Float(highKey, high));
}

void HeroAI::ReadWalkBounds(EnemyAI& level, const engine::TemplateValues& values) {
  ReadFrames(level.minRangeMove, level.maxRangeMove, values, "minRangeMove", "maxRangeMove");
}

// The scheduler is handed the address of this wait, so the object must live until the routine
// resumes.
void HeroAI::LockWait::await_suspend(engine::Routine::Handle h) {
  engine::detail::BeginWait(h.promise(), engine::WaitKind::Condition, 0, this, false);
}

int HeroAI::Roll() { return engine::Random::Range(0, 100); }

int HeroAI::DrawFrames(int low, int high) { return std::max(1, engine::Random::Range(low, high)); }

float HeroAI::Draw(float low, float high) { return engine::Random::Range(low, high); }

float HeroAI::ShotRange() const {
  const auto* ranged = engine::KnownCast<const RangePlayer>(enemy);
  return ranged != nullptr ? ranged->range : 0.0f;
}

bool HeroAI::OutOfReach(float reach, int laneTolerance) const {
  const PlayerAnim* user = UserHero();
  if (user == nullptr || enemy == nullptr) return true;
  if (std::fabs(transform().position().x - user->transform().position().x) > reach) return true;
  return laneTolerance >= 0 && std::abs(enemy->lane - user->lane) > laneTolerance;
}

bool HeroAI::UserSkillToDodge() const {
  // The skill mark outlasts a single frame; the open dodge window keeps one skill from being
  // answered again.
  if (isOnAvoid || Living() == nullptr) return false;
  const PlayerAnim* user = UserHero();
  return user != nullptr && user->playerUseSkill;
}

void HeroAI::AimAtUserHero() {
  if (const PlayerAnim* user = UserHero()) dirMove = user->transform().position() - transform().position();
}

void HeroAI::AimAwayFromUserHero(bool flat) {
  const PlayerAnim* user = UserHero();
  if (user == nullptr) return;
  const engine::Vector3 away = transform().position() - user->transform().position();
  // When flat and both heroes share the same x, the direction is zero.
  dirMove = flat ? engine::Vector3{away.x, 0, 0} : away;
}

// LockWait keeps a reference, so the fallback is a static member; a plain false here would leave
// it bound to a temporary.
HeroAI::LockWait HeroAI::WaitSkillLock() const { return LockWait(enemy != nullptr ? enemy->lockedSkill : kNoLock); }

HeroAI::LockWait HeroAI::WaitAttackLock() const {
  return LockWait(enemy != nullptr ? enemy->lockedAttack : kNoLock);
}

}  // namespace game
