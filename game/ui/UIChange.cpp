/*
 * Switches between the panels of the menu by showing one and hiding the others. Build creates the
 * panels under one full-screen node, with a side bar whose buttons call ChangeField. All switching
 * goes through ChangeField, which also keeps the back control in step, and a refresh of the hub
 * returns it to the home panel.
 */
#include "game/ui/UIChange.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/screen/BackControl.hpp"
#include "game/ui/UICharacter.hpp"
#include "game/ui/UICounterList.hpp"
#include "game/ui/UIDailyReward.hpp"
#include "game/ui/UIHome.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/UIOnlineReward.hpp"
#include "game/ui/UITitledScreen.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {


void UIChange::Show(bool value) {
  ControlUI::Show(value);
  // Hiding the hub also switches off the home panel's hero avatar; showing the hub does not switch
  // it on here.
  if (!value && home != nullptr && home->heroAvatar != nullptr) home->heroAvatar->gameObject()->SetActive(false);
}

void UIChange::UpdateInformation() {
  ControlUI::UpdateInformation();
  ShowIf(home, true);
  ShowIf(character, false);
  // Sets the back control and the other panels to match home, so a refresh closes whichever side
  // panel was open.
  ChangeField(static_cast<int>(Change::Home));
}

void UIChange::ChangeField(int field) {
  // A number outside 0 to 5 matches no panel: all of them close and the back control shows, which
  // still leads home.
  const auto f = static_cast<Change>(field);
  if (back != nullptr) back->SetActive(f != Change::Home);
  ShowIf(home, f == Change::Home);
  ShowIf(character, f == Change::Character);
  ShowIf(dailyQuest, f == Change::DailyQuest);
  ShowIf(onlineReward, f == Change::OnlineReward);
  ShowIf(dailyReward, f == Change::DailyReward);
  ShowIf(achievement, f == Change::Achievement);
}

UIChange* UIChange::Build(engine::Transform* parent) {
  using namespace widgets;
  engine::GameObject* hub = FullScreen(parent, "Change");
  auto* change = hub->AddComponent<UIChange>();
  engine::Transform* t = &hub->transform();

  // Side bar: one icon button a panel.
  struct Side {
    const char* name;
    const char* icon;
    Change field;
  } sides[] = {
      {"HomeTab", "images/ui/back.png", Change::Home},
      {"CharacterTab", "images/ui/hero.png", Change::Character},
      {"DailyQuestTab", "images/ui/quest.png", Change::DailyQuest},
      {"OnlineRewardTab", "images/ui/video.png", Change::OnlineReward},
      {"DailyRewardTab", "images/ui/calendar.png", Change::DailyReward},
      {"AchievementTab", "images/ui/achievement.png", Change::Achievement},
  };
  // Five buttons go down from here in steps of 112, at 215, 103, -9, -121 and -233. At 96 high
  // they leave gaps of 16.
  float y = 215;
  for (const Side& s : sides) {
    if (s.field == Change::Home) continue;  // the home panel is reached through the back control
    // A copy for the lambda to hold by value, since the sides array ends with Build.
    Change field = s.field;
    IconButton(t, s.name, s.icon, {-570, y}, {96, 96}, [change, field] { change->ChangeField(static_cast<int>(field)); });
    y -= 112;
  }

  change->home = UIHome::Build(t);
  change->character = UICharacter::Build(t);
  change->dailyQuest = UIDailyQuest::Build(t);
  change->onlineReward = UIOnlineReward::Build(t);
  change->dailyReward = UIDailyReward::Build(t);
  change->achievement = UIAchievement::Build(t);
  // Made after the panels so that it lies over them and can be pressed while one is open.
  change->back = BackOf(*hub, TextButton(t, "HubBack", "BACK", {-520, 250}, {170, 64}, [change] {
                          change->ChangeField(static_cast<int>(Change::Home));
                        }))->gameObject();
  change->back->SetActive(false);
  return change;
}

}  // namespace game
