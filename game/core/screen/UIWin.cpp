/*
 * Shows what a won match earned and pays it out. Build lays out the window, the reward rows'
 * container and two buttons, and leaves the panel inactive. UpdateInformation then returns old
 * rows to the pool, works out the rewards by game mode, adds a coin row and a gem row, and pays
 * the same amounts through ControlGame. The pool supplies both the rows and the effect, so without
 * it the payout still happens but nothing is spawned.
 */
#include "game/core/screen/UIWin.hpp"

#include <vector>

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/UIPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/ControlCampaignReward.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {
// The coin and gem rewards of the match just won; zero where the table lacks the row.
struct Rewards {
  int coins = 0;
  int gems = 0;
};

// A won survival run pays as its last wave; its gems are the wave count.
Rewards MatchRewards(const ControlGame& cg) {
  Rewards r;
  switch (cg.gameMode) {
    case GameMode::Campaign: {
      const auto& rows = cg.campaignData.campaignData;
      // curLevel is a zero-based row index; one outside the table leaves both rewards at zero.
      if (cg.curLevel >= 0 && cg.curLevel < static_cast<int>(rows.size())) {
        r.coins = rows[static_cast<std::size_t>(cg.curLevel)].coinReward;
        r.gems = rows[static_cast<std::size_t>(cg.curLevel)].gemReward;
      }
      break;
    }
    case GameMode::Survival: {
      const auto& rows = cg.survivalData.survivalData;
      // The table must reach the last wave, whose row is at kSurvivalWaves - 1. A shorter table
      // leaves the coins at zero, but the gems below are still granted.
      if (rows.size() >= static_cast<std::size_t>(ControlGame::kSurvivalWaves)) {
        r.coins = rows[static_cast<std::size_t>(ControlGame::kSurvivalWaves - 1)].reward;
      }
      r.gems = ControlGame::kSurvivalWaves;
      break;
    }
    case GameMode::Tournament: {
      const auto& rows = cg.tournamentData.tournamentData;
      // Without a GameManager the round is -1, which fails the range test below and so pays
      // nothing.
      const int round = GameManager::ins != nullptr ? GameManager::ins->RoundTounament() : -1;
      if (round >= 0 && round < static_cast<int>(rows.size())) {
        r.coins = rows[static_cast<std::size_t>(round)].coinValue;
        r.gems = rows[static_cast<std::size_t>(round)].gemValue;
      }
      break;
    }
  }
  return r;
}
}  // namespace

void UIWin::UpdateInformation() {
  ControlGame* cg = ControlGame::ins;
  if (replay != nullptr) replay->interactable = true;
  if (content != nullptr && UIPool::pool != nullptr) {
    // The loop walks a copy of the child list, so it stays valid even if Despawn takes a row out
    // of content.
    for (engine::Transform* child : std::vector<engine::Transform*>(content->children())) {
      if (!child->gameObject()->activeSelf()) continue;
      if (auto* row = child->gameObject()->GetComponent<PoolPrefab>()) UIPool::pool->Despawn(row);
    }
  }
  if (cg == nullptr) return;
  const Rewards rewards = MatchRewards(*cg);
  // A survival win has no next match to lead on to, so only the menu button stays.
  if (replay != nullptr) replay->gameObject()->SetActive(cg->gameMode != GameMode::Survival);
  AddRow(rewards.coins, GameReward::Coin);
  AddRow(rewards.gems, GameReward::Gem);
  // Runs on each refresh, and nothing here remembers that a win was already paid, so refresh the
  // panel once per win.
  cg->Payout(rewards.coins, rewards.gems);
  if (effect != nullptr && UIPool::pool != nullptr) {
    if (PoolPrefab* shown = UIPool::pool->Spawn(*effect, &transform())) {
      shown->OnSpawn();
      shown->transform().localPosition = {-100, 0, 0};
    }
  }
}

// A zero amount still gets its row. The amount and kind are set before OnSpawn, so the row has
// them when that call runs.
void UIWin::AddRow(int amount, GameReward kind) {
  if (imageReward == nullptr || content == nullptr || UIPool::pool == nullptr) return;
  auto* row = UIPool::pool->SpawnAs<ControlCampaignReward>(*imageReward, content);
  if (row == nullptr) return;
  row->value = amount;
  row->GameRewardType = kind;
  row->OnSpawn();
}

void UIWin::GoToMainMenu() {
  if (ControlGame::ins != nullptr) ControlGame::ins->LeaveMatch();
}

UIWin* UIWin::Build(engine::Transform* parent, const IngameArt& art) {
  engine::GameObject* root = widgets::FullScreen(parent, "Win");
  root->AddComponent<engine::Image>()->color = widgets::colors::kShade;
  auto* win = root->AddComponent<UIWin>();
  win->imageReward = art.rewardRow;
  win->effect = art.rewardEffect;
  engine::Transform* t = &widgets::Panel(&root->transform(), "Window", {0, 0}, {600, 480})->transform();
  widgets::Picture(t, "Stamp", art.winStamp, {0, 250}, {220, 110});
  widgets::Label(t, "Title", art.winTitle, {0, 160}, {520, 70}, 56, widgets::colors::kAccent);
  engine::GameObject* rows = widgets::Node(t, "Content", {0, 10}, {240, 180});
  auto* layout = rows->AddComponent<engine::VerticalLayout>();
  layout->spacing = art.rowSpacing;
  win->content = &rows->transform();
  widgets::TextButton(t, "WinMenuButton", art.menuText, {-130, -170}, {220, 80}, [win] { win->GoToMainMenu(); },
                      widgets::colors::kButtonCool);
  // The handler reads win->replay when pressed, by which time this assignment has stored the
  // button.
  win->replay = widgets::TextButton(t, "WinNextButton", art.nextText, {130, -170}, {220, 80}, [win] {
    // One press leads on once; the next win enables it again.
    win->replay->interactable = false;
    if (ControlGame::ins != nullptr) ControlGame::ins->Next();
  });
  BackOf(*root, nullptr);  // the match's end is answered by its own controls
  root->SetActive(false);
  return win;
}

}  // namespace game
