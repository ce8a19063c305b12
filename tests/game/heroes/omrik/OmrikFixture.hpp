// The gunner on his shipped templates in a match: the user's Omrik, computer ones to shoot at
// or to drive at a behaviour level, and what his pooled objects are doing.
#pragma once

#include "game/heroes/omrik/OmrikAnim.hpp"
#include "game/heroes/omrik/OmrikBullets.hpp"
#include "game/heroes/omrik/OmrikTraps.hpp"
#include "tests/game/support/HeroMatchFixture.hpp"

namespace gametest {

class OmrikFixture : public HeroMatchFixture {
 protected:
  static constexpr int kOmrik = 2;

  game::OmrikAnim* UserOmrik(float x = 0, int damage = 40) {
    return dynamic_cast<game::OmrikAnim*>(SpawnUser(kOmrik, x, damage));
  }

  game::OmrikAnim* ComputerOmrik(float x, int level = 1, const std::vector<int>& rolls = {}) {
    return dynamic_cast<game::OmrikAnim*>(SpawnComputer(kOmrik, x, level, rolls));
  }

  // Presses the attack as the user's buttons do: only while the attack is free.
  static bool Press(game::OmrikAnim* h) {
    if (h->lockedAttack) return false;
    h->Attack();
    return true;
  }

  // Runs until the gunner is back in idle (or walking), the frames it took.
  int UntilFree(game::OmrikAnim* h, int limit = 600) {
    return StepUntil([&] { return Clip(h) == "idle" || Clip(h) == "move"; }, limit);
  }
};

}  // namespace gametest
