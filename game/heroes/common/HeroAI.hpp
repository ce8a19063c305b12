// What every behaviour level of every hero speaks in: the user's hero, the reach test, the roll,
// the random pause and the lock wait. The levels that follow the shared skeleton build on
// SkeletonAI; the few that run a cycle of their own build on this directly.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/combat/EnemyAI.hpp"

namespace engine {
class TemplateValues;
}

namespace game {

class HeroAI : public EnemyAI {
 public:
  // Waits one frame at a time while a lock of the driven hero is set; when it is clear it does
  // not wait at all.
  class LockWait final : public engine::WaitCondition {
   public:
    explicit LockWait(const bool& lock) : lock_(lock) {}
    bool Ready() override { return lock_; }
    bool await_ready() const noexcept { return !lock_; }
    void await_suspend(engine::Routine::Handle h);
    void await_resume() const noexcept {}

   private:
    const bool& lock_;
  };

  // The shot range of a ranged driven hero; 0 for a melee one.
  [[nodiscard]] float ShotRange() const;
  // True when the user's hero is farther than `reach` horizontally or, when laneTolerance is 0
  // or more, more than laneTolerance lanes away. Equal counts as in reach. Out of reach while
  // there is no user's hero.
  [[nodiscard]] bool OutOfReach(float reach, int laneTolerance) const;

  // Designer values of a level. Walk bursts last at least one frame, so that no routine of a
  // level can loop without a wait; pause bounds are never negative and never reversed.
  static void ReadWalkBounds(EnemyAI& level, const engine::TemplateValues& values);
  static void ReadFrames(int& low, int& high, const engine::TemplateValues& values, const char* lowKey,
                         const char* highKey);
  static void ReadSeconds(float& low, float& high, const engine::TemplateValues& values, const char* lowKey,
                          const char* highKey);

 protected:
  // One integer draw from [0, 100).
  [[nodiscard]] static int Roll();
  // An integer draw from [low, high) frames, never below one: no walk lasts zero frames.
  [[nodiscard]] static int DrawFrames(int low, int high);
  // A real draw from [low, high] seconds.
  [[nodiscard]] static float Draw(float low, float high);
  // The dodge trigger's test: the user's hero has just used a skill (its 0.5 s mark is set), no
  // dodge window is open, and the driven hero is alive.
  [[nodiscard]] bool UserSkillToDodge() const;
  // dirMove toward the user's hero (all three components); nothing while there is none.
  void AimAtUserHero();
  // dirMove away from the user's hero; horizontal only when `flat`.
  void AimAwayFromUserHero(bool flat);
  // A lock wait on the driven hero's skill or attack lock.
  [[nodiscard]] LockWait WaitSkillLock() const;
  [[nodiscard]] LockWait WaitAttackLock() const;

 private:
  // Stands in for the lock of a missing hero: never set.
  static const bool kNoLock;
};

}  // namespace game
