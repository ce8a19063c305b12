// The main-menu screen set: the top bar, the hub, and the sub-screens reached from it.
#pragma once

#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Transform;
}

namespace game {

class UIGeneral;
class UIChange;
class UICampaign;
class UISurvival;
class UITournament;
class UIShop;
class UICharacter;
class UIOnlineReward;

enum class MainMenuField : int { Change = 0, Campaign = 1, Survival = 2, Tournament = 3, Shop = 4 };

class UIMainMenu final : public ControlUI {
 public:
  static inline UIMainMenu* ins = nullptr;

  UIGeneral* general = nullptr;
  UIChange* change = nullptr;
  UICampaign* campaign = nullptr;
  UISurvival* survival = nullptr;
  UITournament* tournament = nullptr;
  UIShop* shop = nullptr;
  ControlUI* firstTimeReward = nullptr;
  UICharacter* character = nullptr;
  UIOnlineReward* onlineReward = nullptr;

  // Shows the hub for Change, else exactly the one sub-screen named.
  void Change(MainMenuField value);
  void UpdateInformation() override;

  void Awake() override { ins = this; }
  void OnDestroy() override {
    if (ins == this) ins = nullptr;
  }

  // Builds the whole set under the menu canvas.
  static UIMainMenu* Build(engine::Transform* canvas);
};

}  // namespace game
