#include "game/heroes/tovrik/TovrikUpperLevel.hpp"

#include <cmath>

#include "engine/core/KnownCast.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/heroes/tovrik/TovrikAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;

void TovrikUpperLevel::ReadValues(TovrikUpperLevel& level, const engine::TemplateValues& values) {
  ReadWalkBounds(level, values);
  ReadSeconds(level.minTimeWaitMove, level.maxTimeWaitMove, values, "minTimeWaitMove", "maxTimeWaitMove");
}

void TovrikUpperLevel::OnSpawn() {
  EnemyAI::OnSpawn();
  movedAvoid = false;
  // A life never starts as if a hand-over of the last one were still under way.
  isAttack = false;
  // The last life's move routine ended when the hero went back to its pool.
  moveCoroutine = {};
  StartOpener();
}

bool TovrikUpperLevel::CheckOutOfRange() const {
  if (OutOfReach(kNearReach, kReachLanes)) return true;
  return std::fabs(UserHero()->transform().position().x - transform().position().x) < kTooClose;
}

bool TovrikUpperLevel::WindowOpen() const {
  const auto* tovrik = engine::KnownCast<const TovrikAnim>(enemy);
  return tovrik != nullptr && tovrik->isUseSkill3;
}

void TovrikUpperLevel::StartMove() {
  if (moveCoroutine.Empty()) StartRoutine(KeepDistanceToPlayer(), moveCoroutine);
}

Routine TovrikUpperLevel::MoveFirst() {
  for (;;) {
    if (!CheckOutOfRange2() || movedAvoid) {
      if (!movedAvoid) StartRoutine(AutoAttack());
      co_return;
    }
    AimAtUserHero();
    Move();
    co_await NextFrame{};
  }
}

}  // namespace game
