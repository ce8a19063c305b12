// The brawler on her shipped templates in a match: the user's Dunna with her input, computer
// ones to punch or to drive at a behaviour level, and the test hero to stand in front of her.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/combat/input/DunnaInput.hpp"
#include "game/heroes/dunna/DunnaAnim.hpp"
#include "tests/game/support/HeroMatchFixture.hpp"

namespace gametest {

class DunnaFixture : public HeroMatchFixture {
 protected:
  static constexpr int kDunna = 9;
  static constexpr int kTestHero = 2;  // a test hero, melee
  static constexpr int kArcher = 1;    // a ranged hero

  void SetUp() override {
    HeroMatchFixture::SetUp();
    BuildHeroes({kTestHero});
  }

  game::DunnaAnim* UserDunna(float x = 0, int damage = 40) {
    return dynamic_cast<game::DunnaAnim*>(SpawnUser(kDunna, x, damage));
  }

  game::DunnaAnim* ComputerDunna(float x, int level = 1, const std::vector<int>& rolls = {}) {
    return dynamic_cast<game::DunnaAnim*>(SpawnComputer(kDunna, x, level, rolls));
  }

  // Lets go of skill button 1, as the user's finger does.
  static void Release(game::DunnaAnim* h) {
    if (auto* input = h->GetComponent<game::DunnaInput>()) input->Skill1Up();
  }

  // True while the user's button of skill `skill` waits out its cooldown.
  bool Cooling(int skill) const { return !cg->skillButtons[static_cast<std::size_t>(skill)]->gameObject()->activeSelf(); }

  // Steps until the charge is running (the wind-up has played).
  int UntilCharging(game::DunnaAnim* h, int limit = 120) { return StepUntil([&] { return h->isSkill1; }, limit); }

  // Runs until she is back in idle (or walking) on the main track with nothing over it.
  int UntilFree(game::DunnaAnim* h, int limit = 600) {
    return StepUntil([&] { return (Clip(h) == "idle" || Clip(h) == "move") && Clip(h, game::EntityAnim::high).empty(); },
                     limit);
  }
};

}  // namespace gametest
