#include "game/ui/UIMainMenu.hpp"

#include "engine/core/GameObject.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/screen/UICampaign.hpp"
#include "game/core/screen/UISurvival.hpp"
#include "game/core/screen/UITournament.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UICharacter.hpp"
#include "game/ui/UIGeneral.hpp"
#include "game/ui/UIOnlineReward.hpp"
#include "game/ui/UIShop.hpp"
#include "game/ui/UITitledScreen.hpp"
#include "game/ui/Widgets.hpp"

namespace game {

namespace {
void ShowIf(ControlUI* screen, bool value) {
  if (screen != nullptr) screen->Show(value);
}
}  // namespace

void UIMainMenu::Change(MainMenuField value) {
  ShowIf(change, value == MainMenuField::Change);
  ShowIf(campaign, value == MainMenuField::Campaign);
  ShowIf(shop, value == MainMenuField::Shop);
  ShowIf(survival, value == MainMenuField::Survival);
  ShowIf(tournament, value == MainMenuField::Tournament);
}

void UIMainMenu::UpdateInformation() {
  ShowIf(general, true);
  ShowIf(change, true);
  ShowIf(campaign, false);
  ShowIf(shop, false);
  ShowIf(firstTimeReward, false);
  ShowIf(survival, false);
  ShowIf(tournament, false);
  ShowIf(character, false);
  if (SoundManager::ins != nullptr && ControlGame::ins != nullptr) {
    SoundManager::ins->PlayMusic(ControlGame::ins->mainMusic, 1.0f);
  }
}

UIMainMenu* UIMainMenu::Build(engine::Transform* canvas) {
  engine::GameObject* root = widgets::FullScreen(canvas, "MainMenu");
  auto* menu = root->AddComponent<UIMainMenu>();
  widgets::Picture(&root->transform(), "Background", "images/backgrounds/menu.png", {0, 0}, {1280, 720});
  engine::Transform* t = &root->transform();
  menu->change = UIChange::Build(t);
  menu->campaign = UICampaign::Build(t);
  menu->survival = UISurvival::Build(t);
  menu->tournament = UITournament::Build(t);
  menu->shop = UIShop::Build(t);
  menu->character = UICharacter::Build(t);
  menu->firstTimeReward = UITitledScreen::BuildFrame(t, "FirstTimeReward", "FIRST WEEK")->AddComponent<ControlUI>();
  menu->general = UIGeneral::Build(t);
  return menu;
}

}  // namespace game
