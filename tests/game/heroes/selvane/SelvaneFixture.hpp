// The duelist on her shipped templates in a match: the user's Selvane or a computer one, and test
// heroes to strike at.
#pragma once

#include "game/heroes/selvane/SelvaneAnim.hpp"
#include "tests/game/support/HeroFixture.hpp"

namespace gametest {

class SelvaneFixture : public HeroFixture<game::SelvaneAnim, 6> {
 protected:
  static constexpr int kSelvane = kHero;
};

}  // namespace gametest
