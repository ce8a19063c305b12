// Base of a computer hero's behaviour levels: one component per level on the hero's object,
// enabled one at a time by the hero's ControlAI at every spawn. A level drives its hero only
// through the walk steps, gates and turns below; every gate refuses silently, and none of them
// touches a dead hero.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/FieldBounds.hpp"

namespace game {

class PlayerAnim;

class EnemyAI : public engine::Component {
 public:
  // How long every computer hero stands locked after its spawn, in scaled seconds.
  static constexpr float kOpeningLockSeconds = 2.625f;
  // How long a dodge window lasts, in scaled seconds.
  static constexpr float kAvoidSeconds = 1.11f;
  // A walk turns toward the user's hero where it meets the field's bounds (FieldBounds), this
  // far inside the arena's sides.
  static constexpr float kSideMargin = FieldBounds::kSideMargin;
  // The top renderer order of a hero; each lane up draws one step further back.
  static constexpr int kSortingBase = 6;

  PlayerAnim* enemy = nullptr;  // designer: the driven hero
  bool isMove = false;
  bool isOnAvoid = false;
  int minRangeMove = 1;  // designer; frames
  int maxRangeMove = 2;  // designer; frames, above minRangeMove
  engine::Vector3 dirMove{};
  int randY = 0;
  engine::RoutineHandle avoidCoroutine;

  // Virtual operations, in slot order. The six stops are kept empty: the levels stop their
  // routines with their own operations.
  virtual void StopMove() {}
  virtual void StopAttack() {}
  virtual void StopMove2() {}
  virtual void StopAttack2() {}
  virtual void StopMove3() {}
  virtual void StopAttack3() {}
  // The start of a life at this level: clears the walk and dodge state and starts the opening
  // lock. Levels call this first.
  virtual void OnSpawn();
  // One walk step along dirMove inside the lane band and the field's bounds, turning at the
  // band's edges and at the field's sides.
  virtual void Move();
  // A jittered approach step.
  virtual void MoveRandomToPlayer();
  // Attack gate, facing the user's hero.
  virtual void Attack();

  // The opening lock: the hero is held still and silent for kOpeningLockSeconds. A hero that
  // spawned off the field walks onto it meanwhile, and the lock holds until it is there.
  engine::Routine Tournament();
  // Whether the driven hero has come onto the field this life: it fights only from then on, and
  // stays inside the field's bounds.
  [[nodiscard]] bool OnField() const { return onField_; }
  // Keeps the driven hero inside the field's bounds whatever moved it this frame (a push, a
  // throw, a skill's own mover).
  void LateUpdate() override;
  // Dash gate: tests the skill lock, not the move lock.
  void Slip();
  // Horizontal distance to the user's hero; 0 while there is none.
  [[nodiscard]] float DistanceToPlayer() const;
  // The dodge window: isOnAvoid for kAvoidSeconds. The level keeps its handle in avoidCoroutine.
  engine::Routine OnAvoid();
  // Face the user's hero.
  void FixScale();
  // Face away from the user's hero.
  void FixScale2();
  // A walk step, then a step straight at the user's hero.
  void MoveToPlayer();
  void Skill1();
  void Skill2();
  void Skill3();
  void Skill4();
  // A walk step, then a step away from the user's hero horizontally, toward it vertically.
  void MoveFarPlayer();
  // Stop walking and play idle.
  void Idle();

 protected:
  // The driven hero when it may still act: present and alive.
  [[nodiscard]] PlayerAnim* Living() const;
  // The driven hero when it may fight: alive and on the field.
  [[nodiscard]] PlayerAnim* Fighting() const;
  // The user's hero, or none between matches.
  [[nodiscard]] static PlayerAnim* UserHero();
  // Facing 1 (left) when `left`, -1 (right) otherwise.
  static void Face(PlayerAnim& hero, bool left);

 private:
  // Clamps the hero into the lane band, turning an outward direction horizontal.
  void KeepInBand(PlayerAnim& hero);
  // position += normalized(direction) x frame time x speed, kept inside the field's bounds.
  static void Step(PlayerAnim& hero, engine::Vector3 direction);
  // Puts the hero's x back inside the field's bounds.
  static void KeepOnField(PlayerAnim& hero);
  // Starts the move loop once per walk.
  void StartMoveLoop(PlayerAnim& hero);
  // The walk of a hero spawned off the field onto it, straight across at its speed, paused while
  // anything else holds it (a stun, a push, a throw, a tie: whatever plays a clip of its own).
  engine::Routine EnterField();

  bool onField_ = true;
};

}  // namespace game
