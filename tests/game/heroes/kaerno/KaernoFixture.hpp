// The swordsman on his shipped templates in a match: the user's Kaerno, computer ones to strike or
// to drive at a behaviour level, and the test hero to stand in front of him.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/EnemyAI.hpp"
#include "game/heroes/kaerno/KaernoAnim.hpp"
#include "tests/game/support/HeroMatchFixture.hpp"

namespace gametest {

class KaernoFixture : public HeroMatchFixture {
 protected:
  static constexpr int kKaerno = 10;
  static constexpr int kTestHero = 2;  // a test hero, melee
  static constexpr int kArcher = 1;    // a ranged hero

  void SetUp() override {
    HeroMatchFixture::SetUp();
    BuildHeroes({kTestHero});
  }

  game::KaernoAnim* UserKaerno(float x = 0, int damage = 40) {
    return dynamic_cast<game::KaernoAnim*>(SpawnUser(kKaerno, x, damage));
  }

  game::KaernoAnim* ComputerKaerno(float x, int level = 1, const std::vector<int>& rolls = {}) {
    return dynamic_cast<game::KaernoAnim*>(SpawnComputer(kKaerno, x, level, rolls));
  }

  // A computer test hero at x that stands still (its levels do nothing of their own).
  game::PlayerAnim* Dummy(float x, int hp = 100000) {
    game::PlayerAnim* target = SpawnComputer(kTestHero, x, 1, {}, hp);
    if (target != nullptr) Unlock(target);
    return target;
  }

  // A computer hero whose behaviour levels stop driving it.
  static void Still(game::PlayerAnim* h) {
    if (auto* selector = h->GetComponent<game::ControlAI>()) {
      for (game::EnemyAI* level : selector->AI) {
        level->StopAllRoutines();
        level->SetEnabled(false);
      }
    }
  }

  // True while the user's button of skill `skill` (1 to 4, 5 the dash) waits out its cooldown.
  bool Cooling(int skill) const { return !cg->skillButtons[static_cast<std::size_t>(skill)]->gameObject()->activeSelf(); }

  // Runs until he is back in idle (or walking) on the main track.
  int UntilFree(game::KaernoAnim* h, int limit = 600) {
    return StepUntil([&] { return Clip(h) == "idle" || Clip(h) == "move"; }, limit);
  }
};

}  // namespace gametest
