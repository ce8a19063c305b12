// A match for a hero on its shipped templates: the field, the user's hero and computer heroes
// placed where the test wants them, and steps that run until something shows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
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
};

}  // namespace gametest
