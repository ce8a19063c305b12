// The shield hero on her shipped templates in a match: the user's Halvira with her input, computer
// ones to fight or to drive at a behaviour level, and the test hero to stand in front of her.
#pragma once

#include <string>

#include "engine/animation/SkeletonAnimation.hpp"
#include "game/heroes/halvira/HalviraAnim.hpp"
#include "tests/game/support/HeroFixture.hpp"

namespace gametest {

class HalviraFixture : public HeroFixture<game::HalviraAnim, 8> {
 protected:
  static constexpr int kHalvira = kHero;

  // The clip on a skill object's main track, or "" for none.
  static std::string Playing(const game::EntityAnim* o) {
    const engine::TrackEntry* entry = o->anim != nullptr ? o->anim->state().GetCurrent(game::EntityAnim::main) : nullptr;
    return entry != nullptr ? entry->animationName() : std::string();
  }

  // Runs until the main track plays `clip`; the frames it took, or 0.
  int Until(game::HalviraAnim* h, const std::string& clip, int limit = 300) {
    return StepUntil([&] { return Clip(h) == clip; }, limit);
  }
};

}  // namespace gametest
