/*
 * Turns the choices of a behaviour level into steps, turns and actions of the hero in `enemy`. A
 * life begins in OnSpawn, which starts Tournament's lock; for a hero outside the bounds,
 * Tournament also starts EnterField and waits for the onField_ flag it sets. Walks, skills, dash
 * and attack get their hero from Fighting, so they do nothing until it is alive and on the field,
 * and then test its locks. The walks share dirMove, which KeepInBand and Move may rewrite before
 * Step uses it, and isMove, which tells whether the walk clip was already requested.
 */
#include "game/combat/EnemyAI.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/SkeletonAnimation.hpp"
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

// True while the hero plays nothing of its own on its main track: it stands or walks.
bool StandsOrWalks(const PlayerAnim& hero) {
  // A hero without a skeleton counts as standing, so nothing holds up its walk onto the field.
  if (hero.anim == nullptr) return true;
  const engine::TrackEntry* entry = hero.anim->state().GetCurrent(EntityAnim::main);
  return entry == nullptr || entry->animationName() == hero.idle || entry->animationName() == hero.move;
}

}  // namespace

PlayerAnim* EnemyAI::Living() const {
  if (enemy == nullptr || enemy->isDie) return nullptr;
  return enemy;
}

PlayerAnim* EnemyAI::Fighting() const {
  return onField_ ? Living() : nullptr;
}

PlayerAnim* EnemyAI::UserHero() { return ControlGame::ins != nullptr ? ControlGame::ins->player : nullptr; }

void EnemyAI::OnSpawn() {
  isMove = false;
  isOnAvoid = false;
  dirMove = {};
  // The previous life's dodge timer ended with the object's return to the pool.
  avoidCoroutine = {};
  // Without a hero or a match there is no field to enter, so the flag starts true and nothing
  // waits for an arrival.
  onField_ = enemy == nullptr || ControlGame::ins == nullptr ||
             FieldBounds::OfMatch().HoldsX(enemy->transform().position().x);
  StartRoutine(Tournament());
}

engine::Routine EnemyAI::Tournament() {
  PlayerAnim* hero = enemy;
  if (hero == nullptr) co_return;
  hero->lockedSkill = true;
  hero->lockedAttack = true;
  hero->lockedMove = true;
  if (!onField_) StartRoutine(EnterField());
  // The lock and the walk run side by side: a hero that arrives after 1 second still waits out the
  // 2.625, and one that needs 4 is released once it has arrived.
  co_await engine::WaitSeconds{kOpeningLockSeconds};
  // Whatever locked the hero meanwhile is released with it, unless it died: the dead stay put.
  if (hero->isDie) co_return;
  while (!onField_) {
    co_await engine::NextFrame{};
    // EnterField ends without setting onField_ when the hero dies, so without this check the loop
    // would wait on through the death.
    if (hero->isDie) co_return;
  }
  hero->lockedSkill = false;
  hero->lockedAttack = false;
  hero->lockedMove = false;
}

engine::Routine EnemyAI::EnterField() {
  bool walking = false;
  // The spawner has placed the hero by the time the walk starts.
  co_await engine::NextFrame{};
  while (PlayerAnim* hero = Living()) {
    const FieldBounds field = FieldBounds::OfMatch();
    const float x = hero->transform().position().x;
    if (field.HoldsX(x)) {
      onField_ = true;
      // Idle is played only over the walk's own clip; a hero pushed onto the field keeps the clip
      // of the push.
      if (walking) hero->Idle();
      co_return;
    }
    if (hero->isTied || !StandsOrWalks(*hero)) {
      // What holds it (a stun, a push, a throw) plays its own clip; the walk starts again after.
      walking = false;
    } else {
      if (!walking) hero->Move();
      walking = true;
      const bool left = x > field.right;
      Face(*hero, left);
      // The last step ends on the bound itself, so the hero stops where it may stand.
      const float step = engine::Time::deltaTime * hero->speed;
      engine::Vector3 p = hero->transform().position();
      // With the right bound at 10, x at 10.05 and a step of 0.1, the result is 10 and not 9.95.
      // HoldsX includes the bound, so the next pass sees the hero as arrived.
      p.x = left ? std::max(field.right, x - step) : std::min(field.left, x + step);
      hero->transform().SetPosition(p);
    }
    co_await engine::NextFrame{};
  }
}

void EnemyAI::LateUpdate() {
  PlayerAnim* hero = Living();
  // Before the arrival the clamp must stay off, or it would snap the hero to the edge in one frame
  // instead of letting it walk in.
  if (hero != nullptr && onField_) KeepOnField(*hero);
}

void EnemyAI::KeepOnField(PlayerAnim& hero) {
  // Without a match OfMatch gives an empty field at 0, and clamping to it would drag the hero to x
  // = 0.
  if (ControlGame::ins == nullptr) return;
  const FieldBounds field = FieldBounds::OfMatch();
  engine::Transform& t = hero.transform();
  engine::Vector3 p = t.position();
  if (field.HoldsX(p.x)) return;
  p.x = field.ClampX(p.x);
  t.SetPosition(p);
}

void EnemyAI::Slip() {
  PlayerAnim* hero = Fighting();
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
  // Only the direction counts, not its length: at speed 2 and a frame of 0.02 s, {3, 4, 0} moves
  // the hero by 0.024 and 0.032, 0.04 in all. A zero direction leaves it in place.
  t.SetPosition(t.position() + Normalized(direction) * (engine::Time::deltaTime * hero.speed));
  KeepOnField(hero);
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
  // Keeps the horizontal sense and drops the rest: {-3, 2, 0} at the top edge becomes {-1, 0, 0}.
  // A direction pointing back into the band is left alone, so the hero can leave the edge.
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
  PlayerAnim* hero = Fighting();
  if (hero == nullptr) {
    isMove = false;
    return;
  }
  if (hero->lockedMove) {
    // Cleared so that the first step after the lock requests the walk clip again.
    isMove = false;
    return;
  }
  // The lane follows the position before the step, one step behind.
  hero->lane = EntityAnim::LaneOf(hero->transform().position().y);
  // Lane 0 draws at order 6 and lane 2 at 4, behind it.
  if (auto* renderer = hero->GetComponent<engine::Renderer>()) renderer->sortingOrder = kSortingBase - hero->lane;
  KeepInBand(*hero);
  const PlayerAnim* user = UserHero();
  if (ControlGame::ins != nullptr && user != nullptr) {
    const FieldBounds field = FieldBounds::OfMatch();
    const float x = hero->transform().position().x;
    // Step clamps onto the bound itself, so equality has to count as meeting the side.
    if (x <= field.left || x >= field.right)
      dirMove = user->transform().position() - hero->transform().position();
  }
  Step(*hero, dirMove);
  StartMoveLoop(*hero);
  Face(*hero, dirMove.x < 0);
}

void EnemyAI::FixScale() {
  PlayerAnim* hero = Living();
  const PlayerAnim* user = UserHero();
  if (hero == nullptr || user == nullptr) return;
  // At equal x this faces left and FixScale2 right, so the two stay opposite there too.
  Face(*hero, !(user->transform().position().x > transform().position().x));
}

void EnemyAI::FixScale2() {
  PlayerAnim* hero = Living();
  const PlayerAnim* user = UserHero();
  if (hero == nullptr || user == nullptr) return;
  Face(*hero, user->transform().position().x > transform().position().x);
}

void EnemyAI::MoveRandomToPlayer() {
  // Redrawn on only a few calls in a hundred, so the hero holds one slant for a while instead of
  // shaking.
  if (engine::Random::Range(0, 100) >= 96) randY = engine::Random::Range(-4, 4);
  PlayerAnim* hero = Fighting();
  const PlayerAnim* user = UserHero();
  if (hero == nullptr || user == nullptr || hero->lockedMove) return;
  const float dx = user->transform().position().x - transform().position().x;
  if (dx < 3.3f) {
    MoveToPlayer();
    return;
  }
  dirMove = {dx, static_cast<float>(randY), 0};
  // Runs after dirMove is set, so a slant leading out of the band is flattened before the step.
  KeepInBand(*hero);
  Step(*hero, dirMove);
  Face(*hero, dirMove.x < 0);
  StartMoveLoop(*hero);
}

void EnemyAI::MoveToPlayer() {
  Move();
  PlayerAnim* hero = Fighting();
  const PlayerAnim* user = UserHero();
  if (hero == nullptr || user == nullptr || hero->lockedMove) return;
  // Move has already stepped along the previous dirMove; this aims the second step of the call and
  // leaves the direction for the next walk.
  dirMove = user->transform().position() - transform().position();
  Step(*hero, dirMove);
  Face(*hero, dirMove.x < 0);
  StartMoveLoop(*hero);
}

// lockedSkill is shared by the four skills and the dash, while each has its own switch on the
// hero.
void EnemyAI::Skill1() {
  PlayerAnim* hero = Fighting();
  if (hero == nullptr || hero->lockedSkill || !hero->hasSkill1) return;
  hero->Skill1();
}

void EnemyAI::Skill2() {
  PlayerAnim* hero = Fighting();
  if (hero == nullptr || hero->lockedSkill || !hero->hasSkill2) return;
  hero->Skill2();
}

void EnemyAI::Skill3() {
  PlayerAnim* hero = Fighting();
  if (hero == nullptr || hero->lockedSkill || !hero->hasSkill3) return;
  hero->Skill3();
}

void EnemyAI::Skill4() {
  PlayerAnim* hero = Fighting();
  if (hero == nullptr || hero->lockedSkill || !hero->hasSkill4) return;
  hero->Skill4();
}

void EnemyAI::MoveFarPlayer() {
  Move();
  PlayerAnim* hero = Fighting();
  const PlayerAnim* user = UserHero();
  if (hero == nullptr || user == nullptr || hero->lockedMove) return;
  dirMove = user->transform().position() - transform().position();
  // At equal x there is no side to flee to, so the hero leaves to the left.
  if (dirMove.x == 0) dirMove = {1, dirMove.y, 0};
  // dirMove keeps pointing at the user's hero; only the step and the facing are mirrored.
  Step(*hero, {-dirMove.x, dirMove.y, 0});
  Face(*hero, dirMove.x > 0);
  StartMoveLoop(*hero);
}

void EnemyAI::Idle() {
  isMove = false;
  // Living and not Fighting, so a hero still off the field can be put to idle.
  PlayerAnim* hero = Living();
  if (hero == nullptr) return;
  hero->Idle();
}

void EnemyAI::Attack() {
  // Dropped even if the attack is then refused, so the next walk step requests its clip again.
  isMove = false;
  PlayerAnim* hero = Fighting();
  if (hero == nullptr || hero->lockedAttack) return;
  if (const PlayerAnim* user = UserHero()) Face(*hero, user->transform().position().x < hero->transform().position().x);
  hero->Attack();
}

}  // namespace game
