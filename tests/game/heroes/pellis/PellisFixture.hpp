// The archer on her shipped templates in a match: the user's Pellis, computer ones to shoot at or
// to drive at a behaviour level, and the test hero to stand in front of her.
#pragma once

#include "game/heroes/pellis/PellisAnim.hpp"
#include "tests/game/support/HeroFixture.hpp"

namespace gametest {

class PellisFixture : public HeroFixture<game::PellisAnim, 1> {
 protected:
  static constexpr int kPellis = kHero;
};

}  // namespace gametest
