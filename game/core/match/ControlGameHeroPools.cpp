// The hero pools filled at a match's start, once its line-up is drawn: as many instances of each
// hero's template as the match may have out at once, so that no spawn of the match builds one.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Template.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/save/GameManager.hpp"

namespace game {

namespace {

// Templates with how many of each the match may take out of its pool.
using HeroNeeds = std::vector<std::pair<const engine::Template*, std::size_t>>;

// The template a hero id spawns from: its own, or the stand-in of a hero not built yet (as
// ControlGame::HeroTemplate chooses it, without its log line: the spawn says it).
const engine::Template* SpawnedTemplate(const std::vector<const engine::Template*>& list, int id) {
  if (id >= 1 && id <= static_cast<int>(list.size()) && list[static_cast<std::size_t>(id - 1)] != nullptr) {
    return list[static_cast<std::size_t>(id - 1)];
  }
  const auto built = std::find_if(list.begin(), list.end(), [](const engine::Template* t) { return t != nullptr; });
  return built != list.end() ? *built : nullptr;
}

void Need(HeroNeeds& needs, const engine::Template* prefab, std::size_t count = 1) {
  if (prefab == nullptr || count == 0) return;
  const auto known = std::find_if(needs.begin(), needs.end(), [prefab](const auto& n) { return n.first == prefab; });
  if (known != needs.end()) {
    known->second += count;
  } else {
    needs.emplace_back(prefab, count);
  }
}

void Fill(SpawnPool* pool, const HeroNeeds& needs, std::size_t atOnce) {
  if (pool == nullptr) return;
  for (const auto& [prefab, count] : needs) pool->Prewarm(*prefab, std::min(count, atOnce));
}

}  // namespace

void ControlGame::FillHeroPools() {
  HeroNeeds users, computers;
  // How many computer heroes of one template may be out at once, however many the line-up holds.
  std::size_t computersAtOnce = 0;
  switch (gameMode) {
    case GameMode::Campaign: {
      Need(users, SpawnedTemplate(players, GameManager::ins != nullptr ? GameManager::ins->HeroID() : 0));
      // A campaign's next hero may come while every earlier one still stands.
      for (const EnemyCampaign& e : enemysCampaign) Need(computers, SpawnedTemplate(enemies, e.id));
      computersAtOnce = enemysCampaign.size();
      break;
    }
    case GameMode::Survival: {
      // The next hero of the line-up enters while the fallen one fades out: one template twice in
      // a row (a hero not built yet stands in for several) is out twice at once, else once.
      const engine::Template* last = nullptr;
      for (int id : heroesSurvival) {
        if (id == kEmptySlot) continue;
        const engine::Template* prefab = SpawnedTemplate(players, id);
        if (prefab == nullptr) continue;
        const bool known = std::any_of(users.begin(), users.end(), [prefab](const auto& n) { return n.first == prefab; });
        if (!known || prefab == last) Need(users, prefab);
        last = prefab;
      }
      // A wave comes while at most kEnemiesBeforeSkip stand (the dying one among them), and the
      // one that fell fades out for a moment after: the largest wave and those.
      int largestWave = 0;
      for (std::size_t i = 0; i < enemySurvival.size() && i < survivalData.survivalData.size(); ++i) {
        const int number = std::max(0, survivalData.survivalData[i].number);
        Need(computers, SpawnedTemplate(enemies, enemySurvival[i] + 1), static_cast<std::size_t>(number));
        largestWave = std::max(largestWave, number);
      }
      computersAtOnce = static_cast<std::size_t>(kEnemiesBeforeSkip + 1 + largestWave);
      break;
    }
    case GameMode::Tournament: {
      if (const std::vector<int>* bracket = RoundHeroes(); bracket != nullptr && bracket->size() >= 2) {
        Need(users, SpawnedTemplate(players, bracket->front()));
        Need(computers, SpawnedTemplate(enemies, (*bracket)[1]));
      }
      computersAtOnce = 1;
      break;
    }
  }
  Fill(PlayerPool::pool, users, kSurvivalSlots);
  Fill(EnemyPool::pool, computers, computersAtOnce);
}

}  // namespace game
