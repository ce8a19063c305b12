// The swordsman on his shipped templates in a match: the user's Kaerno, computer ones to strike or
// to drive at a behaviour level, and the test hero to stand in front of him.
#pragma once

#include "game/heroes/kaerno/KaernoAnim.hpp"
#include "tests/game/support/HeroFixture.hpp"

namespace gametest {

class KaernoFixture : public HeroFixture<game::KaernoAnim, 10> {
 protected:
  static constexpr int kKaerno = kHero;
};

}  // namespace gametest
