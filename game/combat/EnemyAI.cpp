#include "game/combat/EnemyAI.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Renderer.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/match/ControlGame.hpp"

namespace game {

namespace {

// Unit length, or zero for a direction too short to have one.
engine::Vector3 Normalized(engine::Vector3 v) {
  const float length = v.Magnitude();
  if (length <= 1e-5f) return {};
  return v * (1.0f / length);
}

}  // namespace

PlayerAnim* EnemyAI::Living() const {
  if (enemy == nullptr || enemy->isDie) return nullptr;
  return enemy;
}

PlayerAnim* EnemyAI::UserHero() { return ControlGame::ins != nullptr ? ControlGame::ins->player : nullptr; }

void EnemyAI::OnSpawn() {
  isMove = false;
  isOnAvoid = false;
  dirMove = {};
  // The previous life's dodge timer ended with the object's return to the pool.
  avoidCoroutine = {};
  StartRoutine(Tournament());
}

engine::Routine EnemyAI::Tournament() {
  PlayerAnim* hero = enemy;
  if (hero == nullptr) co_return;
  hero->lockedSkill = true;
  hero->lockedAttack = true;
  hero->lockedMove = true;
  co_await engine::WaitSeconds{kOpeningLockSeconds};
  // Whatever locked the hero meanwhile is released with it, unless it died: the dead stay put.
  if (hero->isDie) co_return;
  hero->lockedSkill = false;
  hero->lockedAttack = false;
  hero->lockedMove = false;
}

void EnemyAI::Slip() {
  PlayerAnim* hero = Living();
  if (hero == nullptr || hero->lockedSkill || !hero->hasSlip) return;
  hero->Slip();
}

float EnemyAI::DistanceToPlayer() const {
  const PlayerAnim* user = UserHero();
  if (user == nullptr) return 0;
  return std::fabs(user->transform().position().x - transform().position().x);
}

engine::Routine EnemyAI::OnAvoid() {
  isOnAvoid = true;
  co_await engine::WaitSeconds{kAvoidSeconds};
  isOnAvoid = false;
  avoidCoroutine = {};
}

void EnemyAI::Face(PlayerAnim& hero, bool left) { hero.transform().localScale = {left ? 1.0f : -1.0f, 1, 1}; }

void EnemyAI::Step(PlayerAnim& hero, engine::Vector3 direction) {
  engine::Transform& t = hero.transform();
  t.SetPosition(t.position() + Normalized(direction) * (engine::Time::deltaTime * hero.speed));
}

void EnemyAI::StartMoveLoop(PlayerAnim& hero) {
  if (isMove) return;
  hero.Move();
  isMove = true;
}

void EnemyAI::KeepInBand(PlayerAnim& hero) {
  if (ControlGame::ins == nullptr) return;
  const ControlGame& cg = *ControlGame::ins;
  engine::Transform& t = hero.transform();
  const engine::Vector3 p = t.position();
  const engine::Vector3 horizontal{dirMove.x < 0 ? -1.0f : 1.0f, 0, 0};
  if (p.y >= cg.upRight.y) {
    t.SetPosition({p.x, cg.upRight.y, 0});
    if (dirMove.y > 0) dirMove = horizontal;
  } else if (p.y <= cg.leftDown.y) {
    t.SetPosition({p.x, cg.leftDown.y, 0});
    if (dirMove.y < 0) dirMove = horizontal;
  }
}

void EnemyAI::Move() {
  PlayerAnim* hero = Living();
  if (hero == nullptr) {
    isMove = false;
    return;
  }
  if (hero->lockedMove) {
    isMove = false;
    return;
  }
  // The lane follows the position before the step, one step behind.
  hero->lane = EntityAnim::LaneOf(hero->transform().position().y);
  if (auto* renderer = hero->GetComponent<engine::Renderer>()) renderer->sortingOrder = kSortingBase - hero->lane;
  KeepInBand(*hero);
  const PlayerAnim* user = UserHero();
  if (ControlGame::ins != nullptr && user != nullptr) {
    const ControlGame& cg = *ControlGame::ins;
    const float x = hero->transform().position().x;
    const bool nearSide = cg.gameMode == GameMode::Tournament
                              ? (x < cg.leftDown.x / 3 + kTournamentSideMargin ||
                                 x > cg.upRight.x / 3 - kTournamentSideMargin)
                              : (x < cg.leftDown.x + kSideMargin || x > cg.upRight.x - kSideMargin);
    if (nearSide) dirMove = user->transform().position() - hero->transform().position();
  }
  Step(*hero, dirMove);
  StartMoveLoop(*hero);
  Face(*hero, dirMove.x < 0);
}

void EnemyAI::FixScale() {
  PlayerAnim* hero = Living();
  const PlayerAnim* user = UserHero();
  if (hero == nullptr || user == nullptr) return;
  Face(*hero, !(user->transform().position().x > transform().position().x));
}

void EnemyAI::FixScale2() {
  PlayerAnim* hero = Living();
  const PlayerAnim* user = UserHero();
  if (hero == nullptr || user == nullptr) return;
  Face(*hero, user->transform().position().x > transform().position().x);
}

void EnemyAI::MoveRandomToPlayer() {
  if (engine::Random::Range(0, 100) >= 96) randY = engine::Random::Range(-4, 4);
  PlayerAnim* hero = Living();
  const PlayerAnim* user = UserHero();
  if (hero == nullptr || user == nullptr || hero->lockedMove) return;
  const float dx = user->transform().position().x - transform().position().x;
  if (dx < 3.3f) {
    MoveToPlayer();
    return;
  }
  dirMove = {dx, static_cast<float>(randY), 0};
  KeepInBand(*hero);
  Step(*hero, dirMove);
  Face(*hero, dirMove.x < 0);
  StartMoveLoop(*hero);
}

void EnemyAI::MoveToPlayer() {
  Move();
  PlayerAnim* hero = Living();
  const PlayerAnim* user = UserHero();
  if (hero == nullptr || user == nullptr || hero->lockedMove) return;
  dirMove = user->transform().position() - transform().position();
  Step(*hero, dirMove);
  Face(*hero, dirMove.x < 0);
  StartMoveLoop(*hero);
}

void EnemyAI::Skill1() {
  PlayerAnim* hero = Living();
  if (hero == nullptr || hero->lockedSkill || !hero->hasSkill1) return;
  hero->Skill1();
}

void EnemyAI::Skill2() {
  PlayerAnim* hero = Living();
  if (hero == nullptr || hero->lockedSkill || !hero->hasSkill2) return;
  hero->Skill2();
}

void EnemyAI::Skill3() {
  PlayerAnim* hero = Living();
  if (hero == nullptr || hero->lockedSkill || !hero->hasSkill3) return;
  hero->Skill3();
}

void EnemyAI::Skill4() {
  PlayerAnim* hero = Living();
  if (hero == nullptr || hero->lockedSkill || !hero->hasSkill4) return;
  hero->Skill4();
}

void EnemyAI::MoveFarPlayer() {
  Move();
  PlayerAnim* hero = Living();
  const PlayerAnim* user = UserHero();
  if (hero == nullptr || user == nullptr || hero->lockedMove) return;
  dirMove = user->transform().position() - transform().position();
  if (dirMove.x == 0) dirMove = {1, dirMove.y, 0};
  Step(*hero, {-dirMove.x, dirMove.y, 0});
  Face(*hero, dirMove.x > 0);
  StartMoveLoop(*hero);
}

void EnemyAI::Idle() {
  isMove = false;
  PlayerAnim* hero = Living();
  if (hero == nullptr) return;
  hero->Idle();
}

void EnemyAI::Attack() {
  isMove = false;
  PlayerAnim* hero = Living();
  if (hero == nullptr || hero->lockedAttack) return;
  if (const PlayerAnim* user = UserHero()) Face(*hero, user->transform().position().x < hero->transform().position().x);
  hero->Attack();
}

}  // namespace game
