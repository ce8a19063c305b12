// A hero's fixture with the hero as a computer one at a behaviour level against the user's hero:
// `Spawn` places both and finds the level driving it, `Watch` notes the clips it starts. A hero's
// test sets what differs (the user's damage, the frames a watch runs) and adds what its watch
// also notes through the hooks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/ControlAI.hpp"

namespace gametest {

template <class Fixture, class Level>
class ComputerHeroFixture : public Fixture {
 protected:
  using Anim = typename Fixture::Anim;

  // The user's hero at userX facing left, then the hero at `level` at x; `rolls` from its spawn on.
  void Spawn(int level, float userX, float x, const std::vector<int>& rolls = {}, int userHero = Fixture::kTestHero) {
    user = this->SpawnUser(userHero, userX, userDamage);
    ASSERT_NE(user, nullptr);
    this->Face(user, true);
    hero = this->ComputerHero(x, level, rolls);
    ASSERT_NE(hero, nullptr);
    Spawned();
    auto* selector = hero->template GetComponent<game::ControlAI>();
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->AI.size(), 5u);
    ai = dynamic_cast<Level*>(selector->AI[static_cast<std::size_t>(level - 1)]);
    ASSERT_NE(ai, nullptr);
    ASSERT_TRUE(ai->enabled());
  }

  // The clips the hero starts on the main track (not idle or walking), with what `Noted` adds,
  // until `count` are seen or `frames` (by default `watchFrames`) have run.
  std::vector<std::string> Watch(std::size_t count, int frames = -1) {
    if (frames < 0) frames = watchFrames;
    std::vector<std::string> seen;
    WatchStarted();
    std::string main = Watched();
    for (int f = 0; f < frames && seen.size() < count; ++f) {
      this->Step();
      Noted(seen);
      const std::string now = Watched();
      if (now != main && now != "idle" && now != "move") seen.push_back(now);
      main = now;
    }
    return seen;
  }

  // The user's hero uses a skill for `frames` frames, the hero's reaction rolling `roll` (then 10);
  // the hero's x before the first.
  float UserUsesSkill(int roll, int frames = 1) {
    engine::Random::ClearQueue();
    engine::Random::QueueInts({roll, 10});
    user->playerUseSkill = true;
    const float x0 = hero->transform().position().x;
    this->Step(frames);
    user->playerUseSkill = false;
    return x0;
  }

  // After the hero is spawned, before its level is looked up.
  virtual void Spawned() {}
  // As a watch starts.
  virtual void WatchStarted() {}
  // Each watched frame after the step, before the main track's clip: what else the hero did.
  virtual void Noted(std::vector<std::string>& /*seen*/) {}
  // The main track's clip as a watch names it.
  virtual std::string Watched() { return Fixture::Clip(hero); }

  int userDamage = 1;     // the user's hero's strike
  int watchFrames = 1500;

  game::PlayerAnim* user = nullptr;
  Anim* hero = nullptr;
  Level* ai = nullptr;
};

}  // namespace gametest
