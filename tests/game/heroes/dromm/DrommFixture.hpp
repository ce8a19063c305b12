// The shadow ninja on his shipped templates in a match: the user's Dromm, computer ones to strike
// or to drive at a behaviour level, and the test hero to stand in front of him.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/EnemyAI.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/dromm/DrommAnim.hpp"
#include "game/heroes/dromm/DrommImprint.hpp"
#include "game/heroes/dromm/DrommSkill1.hpp"
#include "game/heroes/dromm/DrommSkill2.hpp"
#include "tests/game/support/HeroMatchFixture.hpp"

namespace gametest {

class DrommFixture : public HeroMatchFixture {
 protected:
  static constexpr int kDromm = 12;
  static constexpr int kTestHero = 2;  // a test hero, melee

  void SetUp() override {
    HeroMatchFixture::SetUp();
    BuildHeroes({kTestHero});
  }

  game::DrommAnim* UserDromm(float x = 0, int damage = 40) {
    return dynamic_cast<game::DrommAnim*>(SpawnUser(kDromm, x, damage));
  }

  game::DrommAnim* ComputerDromm(float x, int level = 1, const std::vector<int>& rolls = {}) {
    return dynamic_cast<game::DrommAnim*>(SpawnComputer(kDromm, x, level, rolls));
  }

  // A computer test hero at x that stands still.
  game::PlayerAnim* Dummy(float x, int hp = 100000, float y = kGround) {
    game::PlayerAnim* target = SpawnComputer(kTestHero, x, 1, {}, hp);
    if (target != nullptr) {
      Unlock(target);
      Place(target, x, y);
    }
    return target;
  }

  static void Still(game::PlayerAnim* h) {
    if (auto* selector = h->GetComponent<game::ControlAI>()) {
      for (game::EnemyAI* level : selector->AI) {
        level->StopAllRoutines();
        level->SetEnabled(false);
      }
    }
  }

  // The live objects of a kind in the skill pool.
  template <class T>
  std::vector<T*> Live() const {
    std::vector<T*> out;
    for (const auto& o : engine::World::Current()->objects()) {
      if (o == nullptr || !o->activeInHierarchy()) continue;
      if (T* t = o->GetComponent<T>()) out.push_back(t);
    }
    return out;
  }

  int UntilFree(game::DrommAnim* h, int limit = 600) {
    return StepUntil([&] { return Clip(h) == "idle" || Clip(h) == "move"; }, limit);
  }
};

}  // namespace gametest
