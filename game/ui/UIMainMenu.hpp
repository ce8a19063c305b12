// The main-menu screen set: the currency bar, the hub, the mode screens and the shop, shown and
// hidden, never made or destroyed while the game runs.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.hpp"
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
class UISetting;
class UI7DaysReward;

enum class MainMenuField : int { Change = 0, Campaign = 1, Survival = 2, Tournament = 3, Shop = 4 };

class UIMainMenu final : public ControlUI {
 public:
  static inline UIMainMenu* ins = nullptr;

  UIChange* change = nullptr;
  UICampaign* campaign = nullptr;
  UISurvival* survival = nullptr;
  UITournament* tournament = nullptr;
  UIShop* shop = nullptr;
  UIGeneral* general = nullptr;
  UI7DaysReward* daysReward = nullptr;
  std::shared_ptr<engine::AudioClip> mainMenu;
  // The settings panel stands outside the hub; the home panel's gear opens it.
  UISetting* setting = nullptr;

  // Shows exactly the one of the hub, the three mode screens and the shop that `value` names,
  // closing the pages laid over them (the first-week page, the settings).
  void Change(int value);
  // Back from the page shown now to the one it was opened from (the shop opened from the
  // currency bar over a mode screen goes back to that screen).
  void Back();
  [[nodiscard]] MainMenuField shown() const { return shown_; }
  void UpdateInformation() override;

  void Awake() override { ins = this; }
  void OnDestroy() override {
    if (ins == this) ins = nullptr;
  }

  // Builds the whole set under the menu canvas.
  static UIMainMenu* Build(engine::Transform* canvas);

 private:
  MainMenuField shown_ = MainMenuField::Change;
  MainMenuField cameFrom_ = MainMenuField::Change;
};

}  // namespace game
