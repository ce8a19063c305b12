// The end of a match as far as the battlefield calls it: the win a computer hero's death starts,
// and the counting steps every event of a match advances quests and achievements through.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"

namespace game {

namespace {

// Daily quest counted by a won match.
constexpr int kQuestMatchWon = 3;

// Adds to the progress of entry `id`, clamped to the row's target, and gives back whether the
// save holds the id. The sum is taken wide, so no count can overflow before it is clamped.
template <class Entry, class Row>
bool AddClamped(std::vector<Entry>& list, const Row* row, int id, int amount) {
  for (Entry& entry : list) {
    if (entry.id != id) continue;
    std::int64_t value = static_cast<std::int64_t>(entry.value) + amount;
    if (row != nullptr && value > row->number) value = row->number;
    if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) value = std::numeric_limits<int>::min();
    entry.value = static_cast<int>(value);
    return true;
  }
  return false;
}

}  // namespace

void ControlGame::StartWin() {
  // The win routine, its panel and the campaign and tournament progress follow from here.
  winPending = true;
  AddQuestValue(kQuestMatchWon, 1);
}

void ControlGame::AddQuestValue(int id, int amount) {
  GameManager* gm = GameManager::ins;
  if (gm == nullptr) return;
  std::vector<DailyQuest>& quests = gm->Quests();
  if (!AddClamped(quests, questData.Find(id), id, amount)) {
    engine::Log::Debug("quest ", id, " is not in the save; nothing counted");
    return;
  }
  gm->SetQuests(quests);
}

void ControlGame::AddAchievementValue(int id, int amount) {
  GameManager* gm = GameManager::ins;
  if (gm == nullptr) return;
  std::vector<Achievement>& achievements = gm->Achievements();
  if (!AddClamped(achievements, achievementData.Find(id), id, amount)) {
    engine::Log::Debug("achievement ", id, " is not in the save; nothing counted");
    return;
  }
  gm->SetAchievements(achievements);
}

}  // namespace game
