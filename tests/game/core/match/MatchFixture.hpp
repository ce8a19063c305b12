// The game scene with test heroes standing in the hero templates, and a save whose selected
// hero the test chooses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "tests/game/support/GameFixture.hpp"
#include "tests/game/support/TestHero.hpp"

namespace gametest {

class MatchFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartGame();
    Step();
    cg = game::ControlGame::ins;
    gm = game::GameManager::ins;
    ASSERT_NE(cg, nullptr);
    ASSERT_NE(gm, nullptr);
  }

  // A fresh match, for the next case of a table.
  void Restart() {
    TearDown();
    SetUp();
  }

  // Test heroes for these ids (1-based), the user's and the computer's templates.
  void BuildHeroes(std::initializer_list<int> ids) {
    for (int id : ids) {
      TestHeroOptions user;
      user.heroID = id;
      user.name = "test_player_" + std::to_string(id);
      cg->players[static_cast<std::size_t>(id - 1)] = AddTestHero(user);
      TestHeroOptions enemy = user;
      enemy.computer = true;
      enemy.levels = 5;
      enemy.name = "test_enemy_" + std::to_string(id);
      cg->enemies[static_cast<std::size_t>(id - 1)] = AddTestHero(enemy);
    }
  }

  // The selected hero at a level with these stats.
  void SelectHero(int id, int level, int damage, int health) {
    gm->SetHeroID(id);
    auto& heroes = gm->Heroes();
    heroes[static_cast<std::size_t>(id - 1)].level = level;
    gm->SetHeroes(heroes);
    game::HeroLevel& row = cg->heroData.heroData[static_cast<std::size_t>(id - 1)].levels[static_cast<std::size_t>(level - 1)];
    row.damage = damage;
    row.health = health;
  }

  // One campaign level holding only these groups.
  void CampaignLevel(int level, std::vector<game::CampaignInfor> groups) {
    cg->curLevel = level;
    cg->campaignData.campaignData[static_cast<std::size_t>(level)].campaignInfor = std::move(groups);
  }

  // A campaign match of hero `id` against one computer hero of its kind, started as a player
  // starts one; true once both stand on the field.
  bool StartCampaignDuel(int id) {
    SelectHero(id, 1, 40, 100000);
    CampaignLevel(0, {game::CampaignInfor{id, 1, 1, 1}});
    cg->StartCampaign();
    return StepUntil([&] { return cg->player != nullptr && !cg->activeEnemys.empty(); }, 120) > 0;
  }

  // The clip on a hero's track, or "" for none.
  static std::string Clip(const game::PlayerAnim* hero, int track = game::EntityAnim::main) {
    const engine::TrackEntry* entry = hero->anim->state().GetCurrent(track);
    return entry != nullptr ? entry->animationName() : std::string();
  }

  // Steps until `done`; the frames it took, or -1 after `limit`.
  int StepUntil(const std::function<bool()>& done, int limit = 600) {
    for (int frames = 1; frames <= limit; ++frames) {
      Step();
      if (done()) return frames;
    }
    return -1;
  }

  // The skill objects of this kind in play.
  template <class T>
  static std::vector<T*> Active() {
    std::vector<T*> out;
    if (game::SkillPool::pool != nullptr) game::SkillPool::pool->gameObject()->GetComponentsInChildren<T>(out, false);
    return out;
  }

  game::ControlGame* cg = nullptr;
  game::GameManager* gm = nullptr;
};

}  // namespace gametest
