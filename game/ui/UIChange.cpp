#include "game/ui/UIChange.hpp"

#include "engine/core/GameObject.hpp"
#include "game/ui/UICharacter.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/Widgets.hpp"

namespace game {

UIChange* UIChange::Build(engine::Transform* parent) {
  using namespace widgets;
  engine::GameObject* hub = FullScreen(parent, "Change");
  auto* change = hub->AddComponent<UIChange>();
  engine::Transform* t = &hub->transform();
  Label(t, "Title", "LANE BRAWL", {0, 200}, {900, 110}, 84, colors::kAccent)->bold = true;
  auto go = [](MainMenuField f) {
    return [f] {
      if (UIMainMenu::ins != nullptr) UIMainMenu::ins->Change(f);
    };
  };
  TextButton(t, "Campaign", "CAMPAIGN", {-330, 30}, {300, 110}, go(MainMenuField::Campaign));
  TextButton(t, "Survival", "SURVIVAL", {0, 30}, {300, 110}, go(MainMenuField::Survival));
  TextButton(t, "Tournament", "TOURNAMENT", {330, 30}, {300, 110}, go(MainMenuField::Tournament));
  TextButton(t, "Heroes", "HEROES", {-170, -120}, {280, 90}, [] {
    if (UIMainMenu::ins != nullptr && UIMainMenu::ins->character != nullptr) UIMainMenu::ins->character->Show(true);
  }, colors::kButtonCool);
  TextButton(t, "Shop", "SHOP", {170, -120}, {280, 90}, go(MainMenuField::Shop), colors::kButtonCool);
  return change;
}

}  // namespace game
