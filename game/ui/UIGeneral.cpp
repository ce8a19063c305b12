#include "game/ui/UIGeneral.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/UIShop.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

void UIGeneral::UpdateInformation() {
  UpdateCoin();
  UpdateGem();
}

void UIGeneral::UpdateCoin() {
  if (coinText != nullptr && GameManager::ins != nullptr) coinText->text = std::to_string(GameManager::ins->Coin());
}

void UIGeneral::UpdateGem() {
  if (gemText != nullptr && GameManager::ins != nullptr) gemText->text = std::to_string(GameManager::ins->Gem());
}

void UIGeneral::ShowGem() {
  UIMainMenu* menu = UIMainMenu::ins;
  if (menu == nullptr) return;
  menu->Change(static_cast<int>(MainMenuField::Shop));
  if (menu->shop != nullptr) menu->shop->Change(static_cast<int>(ShopField::Pack));
}

void UIGeneral::ShowCoin() {
  UIMainMenu* menu = UIMainMenu::ins;
  if (menu == nullptr) return;
  menu->Change(static_cast<int>(MainMenuField::Shop));
  if (menu->shop != nullptr) menu->shop->Change(static_cast<int>(ShopField::Coin));
}

UIGeneral* UIGeneral::Build(engine::Transform* parent) {
  using namespace widgets;
  engine::GameObject* bar = Node(parent, "General", {0, 325}, {1280, 70});
  auto* general = bar->AddComponent<UIGeneral>();
  Panel(&bar->transform(), "CoinBox", {330, 0}, {220, 52}, colors::kShade);
  Picture(&bar->transform(), "CoinIcon", "images/ui/coin.png", {250, 0}, {44, 44});
  general->coinText = Label(&bar->transform(), "Coin", "0", {350, 0}, {150, 50}, 30);
  Panel(&bar->transform(), "GemBox", {545, 0}, {170, 52}, colors::kShade);
  Picture(&bar->transform(), "GemIcon", "images/ui/gem.png", {475, 0}, {44, 44});
  general->gemText = Label(&bar->transform(), "Gem", "0", {555, 0}, {110, 50}, 30);
  TextButton(&bar->transform(), "AddCoin", "+", {425, 0}, {44, 44}, [general] { general->ShowCoin(); });
  TextButton(&bar->transform(), "AddGem", "+", {615, 0}, {44, 44}, [general] { general->ShowGem(); });
  return general;
}

}  // namespace game
