// The brawler on her shipped templates in a match: the user's Dunna with her input, computer
// ones to punch or to drive at a behaviour level, and the test hero to stand in front of her.
#pragma once

#include <string>

#include "game/combat/input/DunnaInput.hpp"
#include "game/heroes/dunna/DunnaAnim.hpp"
#include "tests/game/support/HeroFixture.hpp"

namespace gametest {

class DunnaFixture : public HeroFixture<game::DunnaAnim, 9> {
 protected:
  static constexpr int kDunna = kHero;

  // Lets go of skill button 1, as the user's finger does.
  static void Release(game::DunnaAnim* h) {
    if (auto* input = h->GetComponent<game::DunnaInput>()) input->Skill1Up();
  }

  // Steps until the charge is running (the wind-up has played).
  int UntilCharging(game::DunnaAnim* h, int limit = 120) { return StepUntil([&] { return h->isSkill1; }, limit); }

  // Runs until she is back in idle (or walking) on the main track with nothing over it.
  int UntilFree(game::DunnaAnim* h, int limit = 600) {
    return StepUntil([&] { return (Clip(h) == "idle" || Clip(h) == "move") && Clip(h, game::EntityAnim::high).empty(); },
                     limit);
  }
};

}  // namespace gametest
