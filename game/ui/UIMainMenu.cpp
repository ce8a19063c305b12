/*
 * Switches the hub, the mode screens and the shop by showing and hiding objects that Build creates
 * once under a single root. Change records the page being left before it shows the new one, and
 * Back hands that record to Change again, so both work on shown_ and cameFrom_. UpdateInformation
 * puts the two fields back to the hub and starts the menu music.
 */
#include "game/ui/UIMainMenu.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/screen/UICampaign.hpp"
#include "game/core/screen/UISurvival.hpp"
#include "game/core/screen/UITournament.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/ui/UI7DaysReward.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UIGeneral.hpp"
#include "game/ui/UISetting.hpp"
#include "game/ui/UIShop.hpp"
#include "game/ui/UITitledScreen.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {


void UIMainMenu::Change(int value) {
  const auto field = static_cast<MainMenuField>(value);
  // Asking for the page already shown must leave cameFrom_ alone, or Back would lose its target.
  // Campaign opened from the hub and then Shop leaves cameFrom_ at Campaign, and a second request
  // for Shop keeps it there.
  if (field != shown_) {
    cameFrom_ = shown_;
    shown_ = field;
  }
  ShowIf(daysReward, false);
  ShowIf(setting, false);
  ShowIf(change, field == MainMenuField::Change);
  ShowIf(campaign, field == MainMenuField::Campaign);
  ShowIf(shop, field == MainMenuField::Shop);
  ShowIf(survival, field == MainMenuField::Survival);
  ShowIf(tournament, field == MainMenuField::Tournament);
}

void UIMainMenu::Back() {
  const MainMenuField to = shown_ == MainMenuField::Change ? MainMenuField::Change : cameFrom_;
  Change(static_cast<int>(to == shown_ ? MainMenuField::Change : to));
}

void UIMainMenu::UpdateInformation() {
  ControlUI::UpdateInformation();
  shown_ = cameFrom_ = MainMenuField::Change;
  ShowIf(general, true);
  ShowIf(change, true);
  ShowIf(campaign, false);
  ShowIf(shop, false);
  ShowIf(daysReward, false);
  ShowIf(setting, false);
  ShowIf(survival, false);
  ShowIf(tournament, false);
  if (SoundManager::ins != nullptr) SoundManager::ins->PlayMusic(mainMenu, 1.0f);
}

UIMainMenu* UIMainMenu::Build(engine::Transform* canvas) {
  engine::GameObject* root = widgets::FullScreen(canvas, "MainMenu");
  auto* menu = root->AddComponent<UIMainMenu>();
  // Over the whole screen at every shape, so nothing of the battlefield shows beside the menus.
  engine::GameObject* backdrop = widgets::FullScreen(&root->transform(), "Background");
  auto* art = backdrop->AddComponent<engine::Image>();
  art->sprite = "images/backgrounds/menu.png";
  art->raycastTarget = false;
  engine::Transform* t = &root->transform();
  menu->change = UIChange::Build(t);
  menu->campaign = UICampaign::Build(t);
  menu->survival = UISurvival::Build(t);
  menu->tournament = UITournament::Build(t);
  // The shop keeps a pointer to the hub, so menu->change must be filled before this call.
  menu->shop = UIShop::Build(t, menu->change);
  menu->daysReward = UI7DaysReward::Build(t);
  menu->general = UIGeneral::Build(t);
  menu->setting = UISetting::Build(t);
  return menu;
}

}  // namespace game
