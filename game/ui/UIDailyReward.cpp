/*
 * Fills the calendar grid with one pooled card per row of the daily reward table. Build makes the
 * page, looks up the card template and sets the grid that the cards go into. UpdateInformation may
 * first start a finished cycle again, then runs Anim as a routine, which hands the old cards back
 * to the pool and spawns the new ones with a short wait after each. The handle in anim ties the
 * two together: it lets a new refresh stop a fill that is still running.
 */
#include "game/ui/UIDailyReward.hpp"

#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/UIPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/ControlDailyReward.hpp"
#include "game/ui/UITitledScreen.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {
// The cards arrive one after another, each wait a thousandth of a second shorter.
constexpr float kFirstDelay = 0.04f;
// Card i is followed by a wait of 0.040 - 0.001 * i seconds, so the thirtieth card waits 0.011. A
// forty-first would reach zero, so a much longer table needs a smaller step.
constexpr float kDelayStep = 0.001f;
constexpr int kColumns = 10;
constexpr engine::Vector2 kCard{100, 140};
constexpr float kGap = 14;  // room for the current day's glow and its tag
}  // namespace

void UIDailyReward::UpdateInformation() {
  ControlUI::UpdateInformation();
  GameManager* gm = GameManager::ins;
  const ControlGame* cg = ControlGame::ins;
  if (gm != nullptr && cg != nullptr) {
    const auto days = static_cast<int>(cg->dailyRewardData.dailyRewardData.size());
    // The saved count goes back to 0 only once it has reached the table's length and the last
    // claim was not today. On the day of the last claim the calendar therefore still shows as
    // complete.
    if (gm->DailyReward() >= days && gm->TimeLastDailyReward() != engine::Clock::Today()) gm->SetDailyReward(0);
  }
  // The old fill must stop before the new one starts, or both would spawn into the same grid and
  // days would appear twice.
  StopRoutine(anim);
  anim = StartRoutine(Anim());
}

engine::Routine UIDailyReward::Anim() {
  if (content == nullptr || btn == nullptr || UIPool::pool == nullptr || ControlGame::ins == nullptr) co_return;
  // The loop walks a copy of the child list, so it stays valid if Despawn changes the grid's
  // children.
  for (engine::Transform* child : std::vector<engine::Transform*>(content->children())) {
    if (!child->gameObject()->activeSelf()) continue;
    if (auto* row = child->gameObject()->GetComponent<ControlDailyReward>()) UIPool::pool->Despawn(row);
  }
  float delay = kFirstDelay;
  const std::size_t days = ControlGame::ins->dailyRewardData.dailyRewardData.size();
  for (std::size_t i = 0; i < days; ++i) {
    auto* row = UIPool::pool->SpawnAs<ControlDailyReward>(*btn, content);
    if (row == nullptr) break;
    // Fixes the card at place i, whatever place a reused row had among the children before.
    row->transform().SetSiblingIndex(static_cast<int>(i));
    row->transform().localScale = {1, 1, 1};
    row->transform().localPosition = {0, 0, 0};
    row->id = static_cast<int>(i);
    // Ids count from 0 and control names from 1: the card with id 0 has the claim control "Day1".
    if (row->claimBtn != nullptr) row->claimBtn->gameObject()->name = "Day" + std::to_string(i + 1);
    row->UpdateInformation();
    row->OnSpawn();
    co_await engine::WaitSeconds{delay};
    delay -= kDelayStep;
  }
  anim = {};
}

UIDailyReward* UIDailyReward::Build(engine::Transform* parent) {
  using namespace widgets;
  engine::GameObject* page = UITitledScreen::BuildFrame(parent, "DailyReward", "CALENDAR", false);
  auto* screen = page->AddComponent<UIDailyReward>();
  screen->btn = rowTemplate.empty() ? nullptr : engine::TemplateLibrary::Get(rowTemplate);
  // Ten cards of 100 and nine gaps of 14 give a width of 1126; the height below is three rows, 3 *
  // 140 + 2 * 14 = 448.
  const float width = kColumns * kCard.x + (kColumns - 1) * kGap;
  engine::GameObject* grid = Node(&page->transform(), "Days", {0, -50}, {width, 3 * kCard.y + 2 * kGap});
  auto* layout = grid->AddComponent<engine::GridLayout>();
  layout->columns = kColumns;
  layout->cellSize = kCard;
  layout->spacing = kGap;
  screen->content = &grid->transform();
  return screen;
}

}  // namespace game
