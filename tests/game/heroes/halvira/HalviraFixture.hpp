// The shield hero on her shipped templates in a match: the user's Halvira with her input, computer
// ones to fight or to drive at a behaviour level, and the test hero to stand in front of her.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/heroes/halvira/HalviraAnim.hpp"
#include "tests/game/support/HeroMatchFixture.hpp"

namespace gametest {

class HalviraFixture : public HeroMatchFixture {
 protected:
  static constexpr int kHalvira = 8;
  static constexpr int kTestHero = 2;  // a test hero, melee
  static constexpr int kArcher = 1;    // a ranged hero

  void SetUp() override {
    HeroMatchFixture::SetUp();
    BuildHeroes({kTestHero});
  }

  game::HalviraAnim* UserHalvira(float x = 0, int damage = 40) {
    return dynamic_cast<game::HalviraAnim*>(SpawnUser(kHalvira, x, damage));
  }

  game::HalviraAnim* ComputerHalvira(float x, int level = 1, const std::vector<int>& rolls = {}) {
    return dynamic_cast<game::HalviraAnim*>(SpawnComputer(kHalvira, x, level, rolls));
  }

  // True while the user's button of skill `skill` waits out its cooldown.
  bool Cooling(int skill) const { return !cg->skillButtons[static_cast<std::size_t>(skill)]->gameObject()->activeSelf(); }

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
