// A match for a hero on its shipped templates: the field, the user's hero and computer heroes
// placed where the test wants them, and steps that run until something shows.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "tests/game/core/match/MatchFixture.hpp"

namespace gametest {

class HeroMatchFixture : public MatchFixture {
 protected:
  static constexpr float kGround = -1.65f;  // the middle of lane 4

  void SetUp() override {
    MatchFixture::SetUp();
    engine::Time::timeScale = 1;
    cg->gameMode = game::GameMode::Campaign;
    cg->leftDown = {-8, -3};
    cg->upRight = {8, 0};
  }

  void TearDown() override {
    engine::Time::timeScale = 1;
    engine::Random::ClearQueue();
    MatchFixture::TearDown();
  }

  // The user's hero of `id` at x.
  game::PlayerAnim* SpawnUser(int id, float x, int damage = 40) {
    SelectHero(id, 1, damage, 100000);
    cg->SpawnPlayer();
    game::PlayerAnim* hero = cg->player;
    if (hero != nullptr) Place(hero, x);
    return hero;
  }

  // A computer hero of `id` at x, at behaviour level `level`, rolls queued for its spawn step.
  game::PlayerAnim* SpawnComputer(int id, float x, int level = 1, const std::vector<int>& rolls = {}, int hp = 100000,
                                  int damage = 30) {
    engine::Random::ClearQueue();
    for (int r : rolls) engine::Random::QueueInts({r});
    game::PlayerAnim* hero =
        cg->SpawnEnemy(cg->enemies[static_cast<std::size_t>(id - 1)], hp, damage, {x, kGround, 0}, level - 1);
    if (hero != nullptr) Place(hero, x);
    return hero;
  }

  static void Place(game::PlayerAnim* h, float x, float y = kGround) {
    h->transform().SetPosition({x, y, 0});
    h->lane = game::EntityAnim::LaneOf(y);
  }

  // Faces left when `left`.
  static void Face(game::PlayerAnim* h, bool left) { h->transform().localScale = {left ? 1.0f : -1.0f, 1, 1}; }

  static void Unlock(game::PlayerAnim* h) { h->lockedAttack = h->lockedSkill = h->lockedMove = false; }

  // True when the list of heroes holds hero `heroID` with `enemyTemplate` for its computer side.
  static bool Listed(int heroID, const std::string& enemyTemplate) {
    for (const game::HeroEntry& e : game::HeroList::All()) {
      if (e.heroID == heroID && e.enemyTemplate == enemyTemplate) return true;
    }
    return false;
  }

  // A skill object of this kind from the pool, on the shipped template `name`.
  template <class T>
  static T* SpawnObject(const std::string& name) {
    const engine::Template* t = engine::TemplateLibrary::Get(name);
    EXPECT_NE(t, nullptr) << name;
    return t != nullptr ? game::SkillPool::pool->SpawnAs<T>(*t) : nullptr;
  }

  // Presses skill `skill` of `h`: 1 to 4, 5 (or 0) the dash.
  static void PressSkill(game::PlayerAnim* h, int skill) {
    switch (skill) {
      case 1: h->Skill1(); break;
      case 2: h->Skill2(); break;
      case 3: h->Skill3(); break;
      case 4: h->Skill4(); break;
      default: h->Slip(); break;
    }
  }

  // Each row of a skill-press table (a `skill` each) twice, free and tied, each in a fresh match:
  // `ready` readies the hero into `h`, the row's skill is pressed and `check(row, tied)` judges
  // what it did. A `ready()` of no arguments has the hero tied for 5 seconds by the runner; a
  // `ready(row, tied)` ties it itself, as the row asks.
  template <class Rows, class Hero, class Ready, class Check>
  void EachPressFreeAndTied(const Rows& rows, Hero*& h, Ready ready, Check check) {
    int index = 0;
    for (const auto& row : rows) {
      for (bool tied : {false, true}) {
        SCOPED_TRACE(testing::Message() << "row " << index << ": skill " << row.skill << (tied ? " tied" : ""));
        Restart();
        h = nullptr;
        if constexpr (std::is_invocable_v<Ready, decltype(row), bool>) {
          ready(row, tied);
          ASSERT_NE(h, nullptr);
        } else {
          ready();
          ASSERT_NE(h, nullptr);
          if (tied) h->Tied(5);
        }
        PressSkill(h, row.skill);
        check(row, tied);
      }
      ++index;
    }
  }

  // A press refused: the hero still idle, its attack free.
  static void ExpectRefused(const game::PlayerAnim* h) {
    EXPECT_EQ(Clip(h), "idle");
    EXPECT_FALSE(h->lockedAttack);
  }

  // True while the user's button of skill `skill` (1 to 4, 5 the dash) waits out its cooldown.
  bool Cooling(int skill) const { return !cg->skillButtons[static_cast<std::size_t>(skill)]->gameObject()->activeSelf(); }

  // What `amount` takes off a target after its damage reduction.
  static int Taken(const game::PlayerAnim* target, int amount) {
    return engine::Round((1 - target->reduceDamageRate) * static_cast<float>(amount));
  }

  // Steps until the target's HP changes; what it lost, or -1.
  int NextHit(game::PlayerAnim* target, int limit = 120) {
    const int before = target->hp;
    if (StepUntil([&] { return target->hp != before; }, limit) < 0) return -1;
    return before - target->hp;
  }
};

}  // namespace gametest
