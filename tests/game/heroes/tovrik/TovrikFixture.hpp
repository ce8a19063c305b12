// The time-rewind hero on his shipped templates in a match: the user's Tovrik or a computer one,
// and test heroes to fight.
#pragma once

#include <vector>

#include "engine/core/Time.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/EnemyAI.hpp"
#include "game/heroes/tovrik/TovrikAnim.hpp"
#include "game/heroes/tovrik/TovrikShadow.hpp"
#include "tests/game/support/HeroFixture.hpp"

namespace gametest {

class TovrikFixture : public HeroFixture<game::TovrikAnim, 5, 3> {
 protected:
  static constexpr int kTovrik = kHero;

  // A computer Tovrik that no behaviour level drives: the test presses for him.
  static void Undriven(game::TovrikAnim* hero) {
    for (game::EnemyAI* level : hero->GetComponent<game::ControlAI>()->AI) {
      level->SetEnabled(false);
      level->StopAllRoutines();
    }
    Unlock(hero);
  }

  // Shadows in play that belong to `hero`.
  static int ShadowsOf(const game::TovrikAnim* hero) {
    int n = 0;
    for (game::TovrikShadow* s : Active<game::TovrikShadow>()) n += s->tovrik == hero ? 1 : 0;
    return n;
  }

  [[nodiscard]] static int FramesOf(float seconds) {
    return static_cast<int>(seconds / engine::Time::kFrameSeconds) + 2;
  }
};

}  // namespace gametest
