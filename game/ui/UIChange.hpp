// The menu hub: the home panel and the side panels (hero screen, daily quests, online reward,
// calendar, achievements), one open at a time, with a back control to the home panel.
#pragma once

#include "game/core/screen/ControlUI.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class UIHome;
class UICharacter;
class UIOnlineReward;
class UIDailyQuest;
class UIDailyReward;
class UIAchievement;

// The hub's panels.
enum class Change : int { Home = 0, Character = 1, DailyQuest = 2, OnlineReward = 3, DailyReward = 4, Achievement = 5 };

class UIChange final : public ControlUI {
 public:
  UIHome* home = nullptr;
  UICharacter* character = nullptr;
  UIDailyQuest* dailyQuest = nullptr;
  UIOnlineReward* onlineReward = nullptr;
  UIDailyReward* dailyReward = nullptr;
  UIAchievement* achievement = nullptr;
  engine::GameObject* back = nullptr;

  void Show(bool value) override;
  void UpdateInformation() override;
  // Opens the panel that `field` names and closes the others.
  void ChangeField(int field);

  static UIChange* Build(engine::Transform* parent);
};

}  // namespace game
