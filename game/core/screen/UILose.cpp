/*
 * Shows the end of a lost match and pays out a lost survival run. UpdateInformation asks ShowFor
 * what the lost mode shows, which hides or shows the replay button, and then lays the button row
 * out again. ShowPayout swaps the plain text for the two amounts. The payout happens during that
 * refresh, not at a press, so one loss must refresh the panel once only.
 */
#include "game/core/screen/ControlUI.hpp"
#include "game/core/screen/UILose.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {


// The text and the amounts share one spot in the window, so exactly one of the two is shown.
void UILose::ShowPayout(bool paid) {
  SetShown(loseText, !paid);
  SetShown(coinImg, paid);
  SetShown(gemImg, paid);
}

namespace {
constexpr float kButtonRowY = -170;
constexpr float kButtonSpacing = 190;
}  // namespace

void UILose::UpdateInformation() {
  ControlGame* cg = ControlGame::ins;
  // Undoes the lock that a press on replay leaves behind from an earlier loss.
  if (replay != nullptr) replay->interactable = true;
  if (cg != nullptr) ShowFor(*cg);
  // Comes after ShowFor, because the row depends on whether replay is shown.
  engine::Component* const row[] = {menuButton, storeButton, replay};
  widgets::LayOutRow(row, kButtonRowY, kButtonSpacing);
}

void UILose::ShowFor(ControlGame& cg) {
  switch (cg.gameMode) {
    case GameMode::Campaign:
      ShowPayout(false);
      SetShown(replay, true);
      break;
    case GameMode::Survival: {
      SetShown(replay, false);
      const auto& rows = cg.survivalData.survivalData;
      // A run that never passed its first wave earns nothing.
      if (cg.curEnemy <= 1 || cg.curEnemy > static_cast<int>(rows.size())) {
        // A curEnemy past the table's end lands here too, so the lookup below stays within the
        // rows.
        ShowPayout(false);
        break;
      }
      ShowPayout(true);
      // The table counts from 0 and curEnemy from 1: losing at curEnemy 3 pays the reward of
      // rows[2] in coins and 3 gems.
      const int coins = rows[static_cast<std::size_t>(cg.curEnemy - 1)].reward;
      const int gems = cg.curEnemy;
      cg.Payout(coins, gems);
      if (coinText != nullptr) coinText->text = std::to_string(coins);
      if (gemText != nullptr) gemText->text = std::to_string(gems);
      break;
    }
    case GameMode::Tournament:
      ShowPayout(false);
      SetShown(replay, false);
      break;
  }
}

void UILose::GoToMainMenu() {
  if (ControlGame::ins != nullptr) ControlGame::ins->LeaveMatch();
}

// Leaves the match as GoToMainMenu does, but passes true to ask for the shop.
void UILose::ShowStore() {
  if (ControlGame::ins != nullptr) ControlGame::ins->LeaveMatch(true);
}

UILose* UILose::Build(engine::Transform* parent, const IngameArt& art) {
  engine::GameObject* root = widgets::FullScreen(parent, "Lose");
  root->AddComponent<engine::Image>()->color = widgets::colors::kShade;
  auto* lose = root->AddComponent<UILose>();
  engine::Transform* t = &widgets::Panel(&root->transform(), "Window", {0, 0}, {600, 480})->transform();
  widgets::Picture(t, "Stamp", art.loseStamp, {0, 250}, {220, 110});
  widgets::Label(t, "Title", art.loseTitle, {0, 160}, {520, 70}, 56, widgets::colors::kAccent);
  lose->loseText = widgets::Label(t, "LoseText", art.loseText, {0, 30}, {520, 120}, 30, widgets::colors::kMuted);
  lose->loseText->wrap = true;
  // Each amount sits on its icon, so hiding the icon hides the amount with it.
  lose->coinImg = widgets::Picture(t, "CoinImg", art.coinSprite, {-110, 30}, {70, 70});
  lose->coinText = widgets::Label(&lose->coinImg->transform(), "CoinText", "0", {90, 0}, {120, 60}, 40);
  lose->gemImg = widgets::Picture(t, "GemImg", art.gemSprite, {90, 30}, {70, 70});
  lose->gemText = widgets::Label(&lose->gemImg->transform(), "GemText", "0", {90, 0}, {120, 60}, 40);
  // Starting places at x -190, 0 and 190; LayOutRow sets the row again whenever the panel is
  // refreshed.
  lose->menuButton = widgets::TextButton(t, "LoseMenuButton", art.menuText, {-kButtonSpacing, kButtonRowY}, {170, 80},
                                         [lose] { lose->GoToMainMenu(); }, widgets::colors::kButtonCool);
  lose->storeButton = widgets::TextButton(t, "LoseStoreButton", art.storeText, {0, kButtonRowY}, {170, 80},
                                          [lose] { lose->ShowStore(); }, widgets::colors::kButtonCool);
  lose->replay = widgets::TextButton(t, "LoseReplayButton", art.replayText, {kButtonSpacing, kButtonRowY}, {170, 80}, [lose] {
    // The replay starts once; the next loss enables it again.
    lose->replay->interactable = false;
    if (ControlGame::ins != nullptr) ControlGame::ins->StartCampaign();
  });
  BackOf(*root, nullptr);  // the match's end is answered by its own controls
  root->SetActive(false);
  return lose;
}

}  // namespace game
