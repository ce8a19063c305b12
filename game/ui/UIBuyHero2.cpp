/*
 * Fills a dialog for the hero in heroID and sells that hero for either currency. UpdateInformation
 * reads the portrait from the shop settings and the name and prices from the hero table, so heroID
 * must be set before it. Both buy controls end in Buy, which leaves the payment to
 * UIHero::Purchase and passes it the steps that follow a sale.
 */
#include "game/ui/UIBuyHero2.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/ui/CurrencyButton.hpp"
#include "game/ui/UIHero.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

void UIBuyHero2::UpdateInformation() {
  ControlUI::UpdateInformation();
  const std::vector<std::string>& portraits = UIHero::settings.portraits;
  // Hero IDs start at 1, so hero 1 takes portraits[0]; an ID out of range leaves the sprite as it
  // was.
  if (heroIcon != nullptr && heroID >= 1 && heroID <= static_cast<int>(portraits.size())) {
    heroIcon->sprite = portraits[static_cast<std::size_t>(heroID - 1)];
  }
  const HeroInfor* row = ControlGame::ins != nullptr ? ControlGame::ins->heroData.Find(heroID) : nullptr;
  // Without a row there is no name or price to show, so the texts keep what they had.
  if (row == nullptr) return;
  if (heroName != nullptr) heroName->text = row->heroName;
  if (coinBuy != nullptr) coinBuy->text = std::to_string(row->coinBuy);
  if (gemBuy != nullptr) gemBuy->text = std::to_string(row->gemBuy);
}

void UIBuyHero2::BuyHeroBycoin() { Buy(purchase::Currency::Coin); }
void UIBuyHero2::BuyHeroByGem() { Buy(purchase::Currency::Gem); }

void UIBuyHero2::Buy(purchase::Currency currency) {
  // Copied so that the callback celebrates the hero that was paid for, even if heroID has changed
  // by the time it runs.
  const int id = heroID;
  UIHero::Purchase(id, currency, [this, id] {
    RefreshHeroTab();
    CelebrateHero(id);
    Show(false);
  });
}

UIBuyHero2* UIBuyHero2::Build(engine::Transform* page) {
  using namespace widgets;
  const HeroShopSettings& s = UIHero::settings;
  engine::GameObject* shade = FullScreen(page, "BuyHero2");
  shade->AddComponent<engine::Image>()->color = colors::kShade;
  auto* dialog = shade->AddComponent<UIBuyHero2>();
  engine::Transform* t = &Panel(&shade->transform(), "Dialog", {0, -10}, {560, 400})->transform();
  Label(t, "Title", s.confirmTitle, {0, 160}, {480, 50}, 38, colors::kAccent)->bold = true;
  BackOf(*shade, TextButton(t, "BuyHero2Close", s.closeText, {240, 160}, {56, 56}, [dialog] { dialog->Show(false); }));
  dialog->heroIcon = Picture(t, "Portrait", "", {0, 40}, {160, 160});
  dialog->heroName = Label(t, "Name", "", {0, -70}, {480, 44}, 34);
  dialog->heroName->bold = true;
  // The two offers differ only in this data. Each row holds the address of the dialog field for
  // its price text, so that *o.price below names the field itself and UpdateInformation can later
  // write to it.
  struct Offer {
    const char* name;
    const std::string* icon;
    float x;
    engine::Text** price;
    void (UIBuyHero2::*buy)();
    engine::Color colour;
  } offers[] = {{"BuyHeroCoin", &s.coinIcon, -120, &dialog->coinBuy, &UIBuyHero2::BuyHeroBycoin, colors::kButton},
                {"BuyHeroGem", &s.gemIcon, 120, &dialog->gemBuy, &UIBuyHero2::BuyHeroByGem, colors::kButtonCool}};
  for (const Offer& o : offers) {
    // A copy for the callback to capture: the offers array ends with Build, while the control goes
    // on calling the method.
    auto buy = o.buy;
    CurrencyButton(t, o.name, *o.icon, {o.x, -140}, {{210, 70}, 40, 30, o.colour}, [dialog, buy] { (dialog->*buy)(); },
                   *o.price);
  }
  shade->SetActive(false);
  return dialog;
}

}  // namespace game
