/*
 * Builds the coin tab as a row of cards, one per entry in the static offers list, and sells coins
 * for gems. Build copies the amounts into each card and leaves its labels empty until
 * UpdateInformation writes them. A press on BUY runs Buy, which goes through ControlGame for both
 * currencies.
 */
#include "game/ui/UICoin.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

void ControlCoinShop::UpdateInformation() {
  if (costTxt != nullptr) costTxt->text = std::to_string(cost);
  if (valueTxt != nullptr) valueTxt->text = std::to_string(value);
}

void ControlCoinShop::Buy() {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return;
  // Copied so that the callback needs nothing from this row; it also looks up ControlGame again
  // instead of keeping cg.
  const int coins = value;
  cg->UpdateGem(-cost, [coins](bool) {
    if (ControlGame::ins != nullptr) ControlGame::ins->UpdateCoin(coins);
  });
}

void UICoin::UpdateInformation() {
  ControlUI::UpdateInformation();
  for (ControlCoinShop* row : coins) {
    if (row != nullptr) row->UpdateInformation();
  }
}

UICoin* UICoin::Build(engine::Transform* parent) {
  using namespace widgets;
  engine::GameObject* page = FullScreen(parent, "Coin");
  auto* tab = page->AddComponent<UICoin>();
  // Four offers come out centred: -420, -140, 140 and 420. Cards 260 wide at a pitch of 280 leave
  // gaps of 20.
  float x = -420;
  int index = 0;
  for (const Offer& offer : offers) {
    engine::GameObject* row = Node(&page->transform(), "Offer" + std::to_string(index++), {x, 0}, {260, 320});
    Panel(&row->transform(), "Card", {0, 0}, {260, 320}, colors::kShade);
    Picture(&row->transform(), "CoinIcon", "images/ui/coin.png", {0, 80}, {110, 110});
    auto* shop = row->AddComponent<ControlCoinShop>();
    shop->value = offer.value;
    shop->cost = offer.cost;
    shop->valueTxt = Label(&row->transform(), "Value", "", {0, 0}, {240, 50}, 36);
    // The price on a line of its own, the gem beside it, and BUY under it across the card.
    Picture(&row->transform(), "GemIcon", "images/ui/gem.png", {-40, -58}, {40, 40});
    shop->costTxt = Label(&row->transform(), "Cost", "", {25, -58}, {90, 40}, 28);
    shop->costTxt->alignment = engine::TextAnchor::MiddleLeft;
    TextButton(&row->transform(), "Buy", "BUY", {0, -118}, {200, 56}, [shop] { shop->Buy(); });
    tab->coins.push_back(shop);
    x += 280;
  }
  page->SetActive(false);
  return tab;
}

}  // namespace game
