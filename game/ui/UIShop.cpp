#include "game/ui/UIShop.hpp"

#include "engine/core/GameObject.hpp"
#include "game/ui/UITitledScreen.hpp"

namespace game {

void UIShop::Show(bool value) { ControlUI::Show(value); }

UIShop* UIShop::Build(engine::Transform* parent) {
  return UITitledScreen::BuildFrame(parent, "Shop", "SHOP")->AddComponent<UIShop>();
}

}  // namespace game
