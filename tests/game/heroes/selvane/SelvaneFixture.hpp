// The duelist on her shipped templates in a match: the user's Selvane or a computer one, and test
// heroes to strike at.
#pragma once

#include "engine/ui/Button.hpp"
#include "game/heroes/selvane/SelvaneAnim.hpp"
#include "tests/game/support/HeroMatchFixture.hpp"

namespace gametest {

class SelvaneFixture : public HeroMatchFixture {
 protected:
  static constexpr int kSelvane = 6;
  static constexpr int kTestHero = 2;  // a test hero, melee

  void SetUp() override {
    HeroMatchFixture::SetUp();
    BuildHeroes({kTestHero});
  }

  game::SelvaneAnim* UserSelvane(float x = 0) { return dynamic_cast<game::SelvaneAnim*>(SpawnUser(kSelvane, x)); }
};

}  // namespace gametest
