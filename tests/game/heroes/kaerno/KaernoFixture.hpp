// The swordsman on his shipped templates in a match: the user's Kaerno, computer ones to strike or
// to drive at a behaviour level, and the test hero to stand in front of him.
#pragma once

#include "game/heroes/kaerno/KaernoAnim.hpp"
#include "tests/game/support/HeroFixture.hpp"

namespace gametest {

class KaernoFixture : public HeroFixture<game::KaernoAnim, 10> {
 protected:
  static constexpr int kKaerno = kHero;

  // The user's Kaerno at x facing left, unlocked, with no critical hits unless a test asks.
  void User(float x = 0) {
    kaerno = UserHero(x);
    ASSERT_NE(kaerno, nullptr);
    Face(kaerno, true);
    Unlock(kaerno);
    kaerno->critRate = 0;
    Step();
  }

  // The user's test hero at -1 into `user` and a computer Kaerno at 1 into `kaerno` that only the
  // test drives, both free after two frames.
  void UserAndStillComputer(game::PlayerAnim*& user) {
    user = SpawnUser(kTestHero, -1);
    ASSERT_NE(user, nullptr);
    kaerno = ComputerHero(1, 1);
    ASSERT_NE(kaerno, nullptr);
    Still(kaerno);
    Step(2);
    Unlock(kaerno);
    Unlock(user);
  }

  // The user's Kaerno with a computer test hero 0.8 in front of him into `target`, his thrust
  // pressed and charging its first step.
  void ChargingAt(game::PlayerAnim*& target) {
    User();
    target = Dummy(-0.8f);
    ASSERT_NE(target, nullptr);
    Step(2);
    kaerno->Skill1();
    ASSERT_GT(StepUntil([&] { return kaerno->numSkill1 == 1; }, 60), 0);
  }

  game::KaernoAnim* kaerno = nullptr;
};

}  // namespace gametest
