/*
 * Shows the selected hero on the hub and sends the player on to the modes, the shop, the settings
 * and the first-week reward. Build creates the controls with empty hero fields, and
 * UpdateInformation fills them from three sources: the save for the id and level, the hero table
 * for the name and UIGameplay for the picture. Each source is tested on its own, so a missing one
 * leaves its field as it was. Navigation goes through UIMainMenu::ins, looked up at the moment of
 * the press.
 */
#include "game/ui/UIHome.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UICampaign.hpp"
#include "game/core/screen/UIGameplay.hpp"
#include "game/core/screen/UISurvival.hpp"
#include "game/core/screen/UITournament.hpp"
#include "game/ui/UI7DaysReward.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/UISetting.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {
// Every first-week reward claimed: the panel's control goes away.
constexpr int kFirstWeekDays = 7;

}  // namespace

void UIHome::Show(bool value) {
  ControlUI::Show(value);
  // Hiding also switches off the hero's picture and texts one by one. UpdateInformation is what
  // switches them on again, so a field added here has to be added there too.
  if (!value) {
    SetShown(heroAvatar, false);
    SetShown(heroName, false);
    SetShown(heroLevel, false);
  }
}

void UIHome::UpdateInformation() {
  ControlUI::UpdateInformation();
  SetShown(heroAvatar, true);
  SetShown(heroName, true);
  SetShown(heroLevel, true);
  GameManager* gm = GameManager::ins;
  // Without a save manager the panel falls back to hero 1.
  const int heroID = gm != nullptr ? gm->HeroID() : 1;
  if (heroAvatar != nullptr && UIGameplay::ins != nullptr) {
    const auto& icons = UIGameplay::ins->icons;
    // Icons are stored from index 0 and ids start at 1, so hero 3 uses icons[2]. An id outside the
    // list keeps the present sprite.
    if (heroID >= 1 && heroID <= static_cast<int>(icons.size())) heroAvatar->sprite = icons[static_cast<size_t>(heroID - 1)];
  }
  if (heroName != nullptr && ControlGame::ins != nullptr) {
    if (const HeroInfor* row = ControlGame::ins->heroData.Find(heroID)) heroName->text = row->heroName;
  }
  if (heroLevel != nullptr && gm != nullptr) {
    // The level is found by comparing ids, not by position. If no saved hero matches, the old text
    // stays.
    for (const Hero& h : gm->Heroes()) {
      if (h.heroID == heroID) {
        heroLevel->text = "Level " + std::to_string(h.level);
        break;
      }
    }
  }
  // Refreshing the home panel also closes the three mode panels, so none of them stays open over
  // it.
  if (UIMainMenu* menu = UIMainMenu::ins) {
    if (menu->campaign != nullptr) menu->campaign->Show(false);
    if (menu->survival != nullptr) menu->survival->Show(false);
    if (menu->tournament != nullptr) menu->tournament->Show(false);
  }
  // The control stays while the count differs from 7, so it goes at exactly seven claims and would
  // come back for any other value.
  if (reward != nullptr && gm != nullptr) reward->SetActive(gm->FirstTimeReward() != kFirstWeekDays);
}

UIHome* UIHome::Build(engine::Transform* parent) {
  using namespace widgets;
  engine::GameObject* panel = FullScreen(parent, "Home");
  auto* home = panel->AddComponent<UIHome>();
  engine::Transform* t = &panel->transform();
  Label(t, "Title", "LANE BRAWL", {60, 230}, {800, 100}, 76, colors::kAccent)->bold = true;
  Panel(t, "HeroCard", {-330, -20}, {300, 360}, colors::kShade);
  home->heroAvatar = Picture(t, "HeroAvatar", "", {-330, 40}, {210, 210});
  home->heroName = Label(t, "HeroName", "", {-330, -110}, {280, 44}, 34);
  home->heroLevel = Label(t, "HeroLevel", "", {-330, -155}, {280, 36}, 26, colors::kMuted);
  // Makes the click handler for one menu page. The page is captured by value because the handler
  // outlives this call, and UIMainMenu::ins is read at the press, so it need not be set while
  // Build runs.
  auto go = [](MainMenuField f) {
    return [f] {
      if (UIMainMenu::ins != nullptr) UIMainMenu::ins->Change(static_cast<int>(f));
    };
  };
  TextButton(t, "Campaign", "CAMPAIGN", {150, 90}, {340, 100}, go(MainMenuField::Campaign));
  TextButton(t, "Survival", "SURVIVAL", {150, -25}, {340, 100}, go(MainMenuField::Survival));
  TextButton(t, "Tournament", "TOURNAMENT", {150, -140}, {340, 100}, go(MainMenuField::Tournament));
  TextButton(t, "Shop", "SHOP", {440, -140}, {200, 90}, go(MainMenuField::Shop), colors::kButtonCool);
  IconButton(t, "Settings", "images/ui/settings.png", {560, 230}, {80, 80}, [] {
    if (UIMainMenu::ins == nullptr || UIMainMenu::ins->setting == nullptr) return;
    UIMainMenu::ins->setting->Show(true);
    UIMainMenu::ins->setting->Anim();
  });
  // Keeps the button's game object rather than the button, since UpdateInformation hides the whole
  // control with SetActive.
  home->reward = TextButton(t, "FirstWeekReward", "FIRST WEEK", {440, 60}, {200, 80}, [] {
                   if (UIMainMenu::ins != nullptr && UIMainMenu::ins->daysReward != nullptr) {
                     UIMainMenu::ins->daysReward->Show(true);
                   }
                 }, colors::kButtonCool)->gameObject();
  return home;
}

}  // namespace game
