/*
 * Fills the daily quest and achievement screens with pooled rows, one after another. Build makes
 * the page and BuildList puts a scrolling grid in it; UpdateInformation then returns the old rows
 * to UIPool and starts Fill, which spawns a row per table entry. The handle fill_ lets a new
 * refresh stop a fill still under way.
 */
#include "game/ui/UICounterList.hpp"

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/UIPool.hpp"
#include "game/ui/ControlCounterRow.hpp"
#include "game/ui/UITitledScreen.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {
// The two columns centred on the page, the scroll bar in the margin on their right.
constexpr engine::Vector2 kView{1080, 500};
constexpr engine::Vector2 kViewCentre{0, -55};
// Two rows and the gap between them fill the view's width exactly: 535 + 10 + 535 = 1080.
constexpr engine::Vector2 kRow{535, 92};
constexpr float kGap = 10;
constexpr int kColumns = 2;
constexpr engine::Vector2 kScrollBar{10, kView.y};
constexpr float kScrollBarGap = 16;

const engine::Template* TemplateNamed(const std::string& name) {
  return name.empty() ? nullptr : engine::TemplateLibrary::Get(name);
}
}  // namespace

void UICounterList::UpdateInformation() {
  ControlUI::UpdateInformation();
  // Comes first, or the earlier fill would go on adding rows to the list being emptied.
  StopRoutine(fill_);
  if (content != nullptr && UIPool::pool != nullptr) {
    // Walks a copy of the child list, since despawning may change the original during the loop.
    // Inactive children are skipped, so a row already given back isn't despawned twice.
    for (engine::Transform* child : std::vector<engine::Transform*>(content->children())) {
      if (!child->gameObject()->activeSelf()) continue;
      if (auto* row = child->gameObject()->GetComponent<ControlCounterRow>()) UIPool::pool->Despawn(row);
    }
  }
  if (scroll != nullptr) scroll->ScrollToStart();
  fill_ = StartRoutine(Fill());
}

engine::Routine UICounterList::Fill() {
  const engine::Template* prefab = RowTemplate();
  // Without a content node, row template or pool the list simply stays empty.
  if (content == nullptr || prefab == nullptr || UIPool::pool == nullptr) co_return;
  const std::size_t rows = RowCount();
  for (std::size_t i = 0; i < rows; ++i) {
    auto* row = UIPool::pool->SpawnAs<ControlCounterRow>(*prefab, content);
    if (row == nullptr) break;
    // A pooled row may sit anywhere among the children; moving it to the end keeps the grid in
    // table order.
    row->transform().SetSiblingIndex(static_cast<int>(content->children().size()) - 1);
    // The index in the quest or achievement table, set before the row refreshes itself below.
    row->questID = static_cast<int>(i);
    row->transform().localScale = {1, 1, 1};
    row->transform().localPosition = {0, 0, 0};
    if (row->claimBtn != nullptr) row->claimBtn->gameObject()->name = ClaimName(i);
    row->UpdateInformation();
    row->OnSpawn();
    co_await engine::WaitSeconds{kRowSeconds};
  }
  fill_ = {};
}

void UICounterList::BuildList(engine::GameObject& page, UICounterList& list) {
  using namespace widgets;
  engine::GameObject* view = Node(&page.transform(), "List", kViewCentre, kView);
  list.scroll = view->AddComponent<engine::ScrollRect>();
  // Starts at the view's top edge with no height. The pivot at the top makes it grow downwards as
  // the grid resizes it to its rows.
  engine::GameObject* rows = Node(&view->transform(), "Rows", {0, kView.y / 2}, {kView.x, 0});
  auto* rect = rows->GetComponent<engine::RectTransform>();
  rect->pivot = {0.5f, 1};
  list.scroll->content = rect;
  auto* grid = rows->AddComponent<engine::GridLayout>();
  grid->columns = kColumns;
  grid->cellSize = kRow;
  grid->spacing = kGap;
  grid->resizeToContent = true;
  list.content = &rows->transform();
  // The bar's centre is at x 0 + 540 + 16 + 5 = 561, just outside the view.
  engine::Image* track = Panel(&page.transform(), "ScrollBar",
                               {kViewCentre.x + kView.x / 2 + kScrollBarGap + kScrollBar.x / 2, kViewCentre.y}, kScrollBar,
                               colors::kShade);
  track->raycastTarget = false;
  engine::Image* handle = Panel(&track->transform(), "Handle", {0, 0}, kScrollBar, colors::kMuted);
  handle->raycastTarget = false;
  list.scroll->verticalHandle = handle->gameObject()->GetComponent<engine::RectTransform>();
}

// With no ControlGame the count is 0, and Fill ends without spawning a row.
std::size_t UIDailyQuest::RowCount() const {
  return ControlGame::ins != nullptr ? ControlGame::ins->questData.questData.size() : 0;
}

UIDailyQuest* UIDailyQuest::Build(engine::Transform* parent) {
  engine::GameObject* page = UITitledScreen::BuildFrame(parent, "DailyQuest", "DAILY QUESTS", false);
  auto* list = page->AddComponent<UIDailyQuest>();
  // Null when no row template is named.
  list->questPrefabs = TemplateNamed(settings.row);
  BuildList(*page, *list);
  return list;
}

std::size_t UIAchievement::RowCount() const {
  return ControlGame::ins != nullptr ? ControlGame::ins->achievementData.achievementData.size() : 0;
}

UIAchievement* UIAchievement::Build(engine::Transform* parent) {
  engine::GameObject* page = UITitledScreen::BuildFrame(parent, "Achievement", "ACHIEVEMENTS", false);
  auto* list = page->AddComponent<UIAchievement>();
  list->achievementPrefab = TemplateNamed(settings.row);
  BuildList(*page, *list);
  return list;
}

}  // namespace game
