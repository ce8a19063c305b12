#include "game/ui/UIMainMenu.hpp"

#include "engine/core/GameObject.hpp"
#include "game/core/screen/UICampaign.hpp"
#include "game/core/screen/UISurvival.hpp"
#include "game/core/screen/UITournament.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/ui/UI7DaysReward.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UIGeneral.hpp"
#include "game/ui/UISetting.hpp"
#include "game/ui/UIShop.hpp"
#include "game/ui/Widgets.hpp"

namespace game {


void UIMainMenu::Change(int value) {
  const auto field = static_cast<MainMenuField>(value);
  ShowIf(change, field == MainMenuField::Change);
  ShowIf(campaign, field == MainMenuField::Campaign);
  ShowIf(shop, field == MainMenuField::Shop);
  ShowIf(survival, field == MainMenuField::Survival);
  ShowIf(tournament, field == MainMenuField::Tournament);
}

void UIMainMenu::UpdateInformation() {
  ControlUI::UpdateInformation();
  ShowIf(general, true);
  ShowIf(change, true);
  ShowIf(campaign, false);
  ShowIf(shop, false);
  ShowIf(daysReward, false);
  ShowIf(survival, false);
  ShowIf(tournament, false);
  if (SoundManager::ins != nullptr) SoundManager::ins->PlayMusic(mainMenu, 1.0f);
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
  menu->shop = UIShop::Build(t, menu->change);
  menu->daysReward = UI7DaysReward::Build(t);
  menu->general = UIGeneral::Build(t);
  menu->setting = UISetting::Build(t);
  return menu;
}

}  // namespace game
