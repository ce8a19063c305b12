// The crossbow hero on her shipped templates in a match: the user's Merrith, computer ones to
// shoot at or to drive at a behaviour level, and the test hero to stand in front of her.
#pragma once

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/heroes/merrith/MerrithLevel.hpp"
#include "game/heroes/merrith/MerrithAnim.hpp"
#include "game/heroes/merrith/MerrithIllusionAnim.hpp"
#include "game/heroes/merrith/MerrithNormalArrow.hpp"
#include "tests/game/support/HeroMatchFixture.hpp"

namespace gametest {

class MerrithFixture : public HeroMatchFixture {
 protected:
  static constexpr int kMerrith = 4;
  static constexpr int kTestHero = 2;  // a test hero, melee
  static constexpr int kArcher = 1;    // a ranged hero

  void SetUp() override {
    HeroMatchFixture::SetUp();
    BuildHeroes({kTestHero});
  }

  game::MerrithAnim* UserMerrith(float x = 0, int damage = 40) {
    return dynamic_cast<game::MerrithAnim*>(SpawnUser(kMerrith, x, damage));
  }

  game::MerrithAnim* ComputerMerrith(float x, int level = 1, const std::vector<int>& rolls = {}) {
    return dynamic_cast<game::MerrithAnim*>(SpawnComputer(kMerrith, x, level, rolls));
  }

  // True while the user's button of skill `skill` waits out its cooldown.
  bool Cooling(int skill) const { return !cg->skillButtons[static_cast<std::size_t>(skill)]->gameObject()->activeSelf(); }

  [[nodiscard]] static float Alpha(const game::PlayerAnim* h) { return h->anim->skeleton().color.a; }

  // The decoys on the field.
  [[nodiscard]] static std::vector<game::MerrithIllusionAnim*> Decoys() { return Active<game::MerrithIllusionAnim>(); }
};

}  // namespace gametest
