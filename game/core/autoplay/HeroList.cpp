/*
 * Writes the heroes that have both a player and an enemy prefab as one JSON line. RunHeroList
 * brings the menus up first, as the hero tables are read from ControlGame, and LevelsOf builds
 * each enemy prefab briefly to count its behaviour levels. The line goes out last, after the
 * engine is told to quit.
 */
#include "game/core/autoplay/HeroList.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/core/autoplay/AutoplayStart.hpp"
#include "game/core/match/ControlGame.hpp"

namespace game {

namespace {

// The distinct behaviour levels a computer hero of `prefab` carries.
int LevelsOf(const engine::Template& prefab) {
  engine::GameObject* probe = engine::Instantiate(prefab);
  int levels = 0;
  if (const auto* selector = probe->GetComponent<ControlAI>()) {
    // Slots are compared by pointer, so slots holding A, B, C, C, C count as 3; without a
    // ControlAI the count stays 0.
    std::vector<const EnemyAI*> seen;
    for (const EnemyAI* level : selector->AI) {
      if (std::find(seen.begin(), seen.end(), level) == seen.end()) seen.push_back(level);
    }
    levels = static_cast<int>(seen.size());
  }
  engine::GameObject::Destroy(probe);
  return levels;
}

}  // namespace

int RunHeroList(engine::Engine& engine, std::ostream& out, std::ostream& err) {
  std::string error;
  if (!OpenMenus(engine, error)) {
    err << "game: " << error << "\n";
    return 1;
  }
  const ControlGame* cg = ControlGame::ins;
  nlohmann::ordered_json heroes = nlohmann::ordered_json::array();
  // One index reads both tables, so the shorter one bounds the loop.
  const std::size_t count = std::min(cg->players.size(), cg->enemies.size());
  for (std::size_t i = 0; i < count; ++i) {
    // A hero is built once it can be played and fought.
    if (cg->players[i] == nullptr || cg->enemies[i] == nullptr) continue;
    nlohmann::ordered_json hero;
    // Ids start at 1: index 0 is hero 1, matching the hero - 1 lookup in OwnHero.
    hero["id"] = static_cast<int>(i) + 1;
    hero["name"] = i < cg->heroData.heroData.size() ? cg->heroData.heroData[i].heroName : std::string();
    hero["levels"] = LevelsOf(*cg->enemies[i]);
    heroes.push_back(hero);
  }
  engine.Step();
  engine.Quit();
  nlohmann::ordered_json line;
  line["heroes"] = heroes;
  out << line.dump() << std::endl;
  return 0;
}

}  // namespace game
