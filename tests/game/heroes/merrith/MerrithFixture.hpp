// The crossbow hero on her shipped templates in a match: the user's Merrith, computer ones to
// shoot at or to drive at a behaviour level, and the test hero to stand in front of her.
#pragma once

#include <vector>

#include "game/heroes/merrith/MerrithLevel.hpp"
#include "game/heroes/merrith/MerrithAnim.hpp"
#include "game/heroes/merrith/MerrithIllusionAnim.hpp"
#include "game/heroes/merrith/MerrithNormalArrow.hpp"
#include "tests/game/support/HeroFixture.hpp"

namespace gametest {

class MerrithFixture : public HeroFixture<game::MerrithAnim, 4> {
 protected:
  static constexpr int kMerrith = kHero;

  [[nodiscard]] static float Alpha(const game::PlayerAnim* h) { return h->anim->skeleton().color.a; }

  // The decoys on the field.
  [[nodiscard]] static std::vector<game::MerrithIllusionAnim*> Decoys() { return Active<game::MerrithIllusionAnim>(); }
};

}  // namespace gametest
