#include "game/ui/UIGeneral.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/Widgets.hpp"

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

UIGeneral* UIGeneral::Build(engine::Transform* parent) {
  using namespace widgets;
  engine::GameObject* bar = Node(parent, "General", {0, 325}, {1280, 70});
  auto* general = bar->AddComponent<UIGeneral>();
  Panel(&bar->transform(), "CoinBox", {330, 0}, {220, 52}, colors::kShade);
  Picture(&bar->transform(), "CoinIcon", "images/ui/coin.png", {250, 0}, {44, 44});
  general->coinText = Label(&bar->transform(), "Coin", "0", {350, 0}, {150, 50}, 30);
  Panel(&bar->transform(), "GemBox", {540, 0}, {180, 52}, colors::kShade);
  Picture(&bar->transform(), "GemIcon", "images/ui/gem.png", {475, 0}, {44, 44});
  general->gemText = Label(&bar->transform(), "Gem", "0", {555, 0}, {110, 50}, 30);
  return general;
}

}  // namespace game
