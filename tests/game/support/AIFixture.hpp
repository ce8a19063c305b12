// A match with the user's test hero and one computer kit hero on a 16 x 3 field, for the
// behaviour levels: the test adds the level it drives the computer hero with.
#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/EnemyAI.hpp"
#include "tests/game/core/match/MatchFixture.hpp"

namespace gametest {

class AIFixture : public MatchFixture {
 protected:
  static constexpr int kHeroId = 2;

  void SetUp() override {
    MatchFixture::SetUp();
    BuildHeroes({1, kHeroId});
    TestHeroOptions options;
    options.heroID = kHeroId;
    options.name = "test_enemy_kit";
    options.computer = true;
    options.levels = 1;
    options.kit = true;
    options.animations = KitTestAnimations();
    cg->enemies[static_cast<std::size_t>(kHeroId - 1)] = AddTestHero(options);
    SelectHero(1, 1, 10, 100);
    CampaignLevel(0, {{kHeroId, 1, 1, 1}});
    cg->RandomListEnemy();
    cg->SpawnPlayer();
    cg->SpawnEnemyCampaign();
    ASSERT_EQ(cg->activeEnemys.size(), 1u);
    hero = dynamic_cast<TestKitAnim*>(cg->activeEnemys[0]);
    ASSERT_NE(hero, nullptr);
    user = cg->player;
    ASSERT_NE(user, nullptr);
    cg->leftDown = {-8, -3};
    cg->upRight = {8, 0};
    cg->gameMode = game::GameMode::Campaign;
    Unlock();
    hero->speed = 6;  // 0.1 a frame
    Place(hero, 0, LaneY(4));
    Place(user, 3, LaneY(4));
  }

  void TearDown() override {
    engine::Time::timeScale = 1;
    engine::Random::ClearQueue();
    MatchFixture::TearDown();
  }

  // A level of this kind on the computer hero, driving it.
  template <class Level>
  Level* AddLevel() {
    auto* level = hero->gameObject()->AddComponent<Level>();
    level->enemy = hero;
    return level;
  }

  // The middle of a lane of the field.
  [[nodiscard]] static float LaneY(int lane) { return -3 + game::EntityAnim::kLaneHeight * (static_cast<float>(lane) + 0.5f); }

  static void Place(game::PlayerAnim* h, float x, float y) {
    h->transform().SetPosition({x, y, 0});
    h->lane = game::EntityAnim::LaneOf(y);
  }
  [[nodiscard]] static engine::Vector3 At(const game::PlayerAnim* h) { return h->transform().position(); }
  [[nodiscard]] bool Locked() const { return hero->lockedMove && hero->lockedAttack && hero->lockedSkill; }
  void Unlock() const { hero->lockedMove = hero->lockedAttack = hero->lockedSkill = false; }

  TestKitAnim* hero = nullptr;
  game::PlayerAnim* user = nullptr;
};

}  // namespace gametest
