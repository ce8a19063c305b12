// The shadow ninja on his shipped templates in a match: the user's Dromm, computer ones to strike
// or to drive at a behaviour level, and the test hero to stand in front of him.
#pragma once

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/dromm/DrommAnim.hpp"
#include "game/heroes/dromm/DrommImprint.hpp"
#include "game/heroes/dromm/DrommSkill1.hpp"
#include "game/heroes/dromm/DrommSkill2.hpp"
#include "tests/game/support/HeroFixture.hpp"

namespace gametest {

class DrommFixture : public HeroFixture<game::DrommAnim, 12> {
 protected:
  static constexpr int kDromm = kHero;

  // The user's Dromm at x facing left, unlocked after his first frame.
  void User(float x = 0) {
    dromm = UserHero(x);
    ASSERT_NE(dromm, nullptr);
    Face(dromm, true);
    Step();
    Unlock(dromm);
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

  game::DrommAnim* dromm = nullptr;
};

}  // namespace gametest
