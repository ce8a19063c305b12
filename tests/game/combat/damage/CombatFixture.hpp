// The game scene with test heroes on the battlefield for the combat tests: the user's hero and
// computer heroes out of their pools, set up as the spawners set them up, on chosen lanes; a
// stand-in crossbow hero and duelist as attackers; the crossbow mark's template.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "game/combat/RangePlayer.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/heroes/merrith/ControlMerrithImprint.hpp"
#include "tests/game/core/match/MatchFixture.hpp"
#include "tests/game/support/TestHero.hpp"

namespace gametest {

// An attacker that is only what the damage operation asks of it.
class FakeAttacker final : public game::RangePlayer {
 public:
  bool merrith = false;
  bool selvane = false;
  [[nodiscard]] bool IsMerrith() const override { return merrith; }
  [[nodiscard]] bool IsSelvane() const override { return selvane; }
};

class CombatFixture : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    cg->gameMode = game::GameMode::Tournament;
    TestHeroOptions user;
    user.name = "combat_user";
    userTemplate = AddTestHero(user);
    TestHeroOptions computer;
    computer.name = "combat_enemy";
    computer.computer = true;
    enemyTemplate = AddTestHero(computer);
    cg->players[0] = userTemplate;
    cg->enemies[0] = enemyTemplate;
    cg->merrithImprint = engine::TemplateLibrary::Add(
        std::make_unique<engine::Template>("combat_merrith_imprint", &game::ControlMerrithImprint::Build));
  }

  // The world height of the middle of a lane.
  [[nodiscard]] float LaneY(int lane) const { return cg->leftDown.y + game::EntityAnim::kLaneHeight * (lane + 0.5f); }

  // The user's hero, tagged and layered before its spawn step, as the spawner does.
  TestHeroAnim* SpawnUser(float x = 0, int lane = 2, int hp = 1000) {
    auto* hero = game::PlayerPool::pool->SpawnAs<TestHeroAnim>(*userTemplate);
    EXPECT_NE(hero, nullptr);
    hero->damage = 10;
    hero->hp = hp;
    hero->maxHP = hp;
    hero->gameObject()->tag = "Player";
    hero->body->tag = "Player";
    hero->gameObject()->layer = game::ControlGame::kPlayerLayer;
    hero->transform().SetPosition({x, LaneY(lane), 0});
    hero->OnSpawn();
    hero->reduceDamageRate = 0;
    cg->player = hero;
    return hero;
  }

  // A computer hero, placed and started, then tagged and listed, as the spawner does.
  TestHeroAnim* SpawnEnemy(float x = 0, int lane = 2, int hp = 1000) {
    return SpawnComputer<TestHeroAnim>(*enemyTemplate, x, lane, hp);
  }
  template <class Hero>
  Hero* SpawnComputer(const engine::Template& prefab, float x, int lane, int hp) {
    auto* hero = game::EnemyPool::pool->SpawnAs<Hero>(prefab);
    EXPECT_NE(hero, nullptr);
    hero->hp = hp;
    hero->maxHP = hp;
    hero->damage = 10;
    hero->transform().SetPosition({x, LaneY(lane), 0});
    hero->typeAI = 0;
    hero->OnSpawn();
    hero->gameObject()->tag = "Enemy";
    hero->gameObject()->layer = game::ControlGame::kEnemyLayer;
    hero->body->tag = "Enemy";
    hero->reduceDamageRate = 0;
    cg->activeEnemys.push_back(hero);
    return hero;
  }

  FakeAttacker* Attacker(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    return object->AddComponent<FakeAttacker>();
  }

  // A plain hit with nothing but damage.
  static void Hit(game::PlayerAnim& target, int damage, game::PlayerAnim* attacker = nullptr) {
    target.ReceiveDamage(damage, game::Effect::None, 0, 0, target.transform().position(), false, false, attacker);
  }
  static void HitWith(game::PlayerAnim& target, game::Effect efx, float timeEfx, float originX = -100,
                      float rateSlow = 0) {
    target.ReceiveDamage(1, efx, timeEfx, rateSlow, {originX, target.transform().position().y, 0}, false, false,
                         nullptr);
  }

  [[nodiscard]] int Quest(int id) const {
    for (const game::DailyQuest& q : gm->Quests()) {
      if (q.id == id) return q.value;
    }
    return -1;
  }
  [[nodiscard]] int Achievement(int id) const {
    for (const game::Achievement& a : gm->Achievements()) {
      if (a.id == id) return a.value;
    }
    return -1;
  }

  const engine::Template* userTemplate = nullptr;
  const engine::Template* enemyTemplate = nullptr;
};

}  // namespace gametest
