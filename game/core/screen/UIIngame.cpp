/*
 * Builds the in-match screen set under one root and refreshes it. The HUD, the item and pause
 * buttons and the three panels are siblings, so the order they are made in decides what covers
 * what. UpdateInformation puts the panels away and shows the item button only for an equipped item
 * outside a tournament.
 */
#include "game/core/screen/UIIngame.hpp"

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UILose.hpp"
#include "game/core/screen/UIPause.hpp"
#include "game/core/screen/UIWin.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

void UIIngame::UpdateInformation() {
  if (pause != nullptr) pause->Show(false);
  if (win != nullptr) win->Show(false);
  if (lose != nullptr) lose->Show(false);
  if (itemBtn == nullptr) return;
  const int item = GameManager::ins != nullptr ? GameManager::ins->ItemID() : -1;
  const bool tournament = ControlGame::ins != nullptr && ControlGame::ins->gameMode == GameMode::Tournament;
  // Items are left at home in a tournament: both heroes fight with their kits alone.
  const bool shown = item >= 0 && !tournament;
  itemBtn->gameObject()->SetActive(shown);
  // The item id is also the index into itemSprite. An id past its end still shows the button,
  // which then keeps the picture it had.
  if (shown && item < static_cast<int>(itemSprite.size())) {
    if (auto* image = itemBtn->GetComponent<engine::Image>()) image->sprite = itemSprite[static_cast<std::size_t>(item)];
  }
}

UIIngame* UIIngame::Build(engine::Transform* canvas, const HudArt& art, const IngameArt& panels) {
  engine::GameObject* root = widgets::FullScreen(canvas, "Ingame");
  auto* ingame = root->AddComponent<UIIngame>();
  engine::Transform* t = &root->transform();
  ingame->gameplay = UIGameplay::Build(t, art);
  ingame->itemSprite = panels.itemSprite;
  // useItem is looked up at the press, so it can be set after Build; while it is empty a press
  // does nothing.
  ingame->itemBtn = widgets::IconButton(t, "ItemButton", "", {560, 170}, {100, 100}, [ingame] {
    if (ingame->useItem) ingame->useItem();
  });
  // The back key pauses the match.
  BackOf(*root, widgets::IconButton(t, "PauseButton", panels.pauseSprite, {590, 310}, {80, 80}, [] {
           if (ControlGame::ins != nullptr) ControlGame::ins->Pause();
         }));
  // The panels last: they draw over the HUD and take the presses first.
  ingame->pause = UIPause::Build(t, panels);
  ingame->win = UIWin::Build(t, panels);
  ingame->lose = UILose::Build(t, panels);
  root->SetActive(false);
  return ingame;
}

}  // namespace game
