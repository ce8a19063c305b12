/*
 * Shows the coin and gem balances in a bar and leads from each to the matching tab of the shop.
 * Build lays out two boxes through Balance and keeps the amount labels it returns.
 * UpdateInformation later copies the saved amounts into those labels, which read "0" until then.
 * The plus buttons go through the main menu: first to the shop page, then to a tab in it.
 */
#include "game/ui/UIGeneral.hpp"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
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
  // The shop can be absent while the menu exists; then just the page change above takes place.
  if (menu->shop != nullptr) menu->shop->Change(static_cast<int>(ShopField::Pack));
}

void UIGeneral::ShowCoin() {
  UIMainMenu* menu = UIMainMenu::ins;
  if (menu == nullptr) return;
  menu->Change(static_cast<int>(MainMenuField::Shop));
  if (menu->shop != nullptr) menu->shop->Change(static_cast<int>(ShopField::Coin));
}

namespace {
// A balance in its box: the currency's picture on the left, the shop shortcut on the right and the
// amount between them, drawn smaller when it is too long for that room.
constexpr float kBoxHeight = 52;
constexpr float kIcon = 44;
constexpr float kAdd = 44;
constexpr float kInset = 4;
constexpr float kGap = 6;

// Works inwards from both ends of the box and gives the amount what is left. For coins, left 200
// and width 240 put the right edge at 440, the icon's centre at 226 and the button's at 414. The
// text then runs from 254 to 386, which is 132 wide around 320.
engine::Text* Balance(engine::Transform* bar, const std::string& name, const std::string& icon, float left, float width,
                      std::function<void()> onAdd) {
  using namespace widgets;
  const float right = left + width;
  Panel(bar, name + "Box", {left + width / 2, 0}, {width, kBoxHeight}, colors::kShade);
  const float iconX = left + kInset + kIcon / 2;
  Picture(bar, name + "Icon", icon, {iconX, 0}, {kIcon, kIcon});
  const float addX = right - kInset - kAdd / 2;
  TextButton(bar, "Add" + name, "+", {addX, 0}, {kAdd, kAdd}, std::move(onAdd));
  const float textLeft = iconX + kIcon / 2 + kGap;
  const float textRight = addX - kAdd / 2 - kGap;
  return Label(bar, name, "0", {(textLeft + textRight) / 2, 0}, {textRight - textLeft, kBoxHeight - 2}, 30);
}
}  // namespace

UIGeneral* UIGeneral::Build(engine::Transform* parent) {
  engine::GameObject* bar = widgets::Node(parent, "General", {0, 325}, {1280, 70});
  auto* general = bar->AddComponent<UIGeneral>();
  engine::Transform* t = &bar->transform();
  // The coin box ends at 440 and the gem box runs from 455 to 635, just inside the bar's right
  // edge at 640. A wider box needs both positions checked again.
  general->coinText = Balance(t, "Coin", "images/ui/coin.png", 200, 240, [general] { general->ShowCoin(); });
  general->gemText = Balance(t, "Gem", "images/ui/gem.png", 455, 180, [general] { general->ShowGem(); });
  return general;
}

}  // namespace game
