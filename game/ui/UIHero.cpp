/*
 * Builds the shop's hero cards and carries out hero purchases. A card's price buttons open the
 * shared confirm dialog through ShowBuy, while the direct buy methods of the row and the tab both
 * end in Purchase. Purchase checks the hero table and the lock, then leaves the payment to
 * purchase::Spend with a callback that unlocks the hero and runs the caller's follow-up. That
 * follow-up refreshes the tab, with a celebration first when the purchase came through
 * BuyAndCelebrate. The free functions reach the tab and the popup through UIMainMenu::ins and do
 * nothing when the menus are not up.
 */
#include "game/ui/UIHero.hpp"

#include <cstddef>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/CurrencyButton.hpp"
#include "game/ui/MenuLayout.hpp"
#include "game/ui/UIBuyHero.hpp"
#include "game/ui/UIBuyHero2.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/UIShop.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

UIHero* ShopHeroTab() {
  UIShop* shop = UIMainMenu::ins != nullptr ? UIMainMenu::ins->shop : nullptr;
  return shop != nullptr ? shop->hero : nullptr;
}

UIBuyHero* ShopCelebration() {
  UIShop* shop = UIMainMenu::ins != nullptr ? UIMainMenu::ins->shop : nullptr;
  return shop != nullptr ? shop->buyHero : nullptr;
}

namespace {

// Saved heroes are found by position, id - 1, so hero 3 is entry 2. With no manager or an id
// outside the list the answer is false, which makes Purchase refuse.
bool Locked(int heroID) {
  const GameManager* gm = GameManager::ins;
  if (gm == nullptr || heroID < 1 || heroID > static_cast<int>(gm->Heroes().size())) return false;
  return gm->Heroes()[static_cast<std::size_t>(heroID - 1)].locked;
}

}  // namespace

void CelebrateHero(int heroID) {
  if (UIBuyHero* popup = ShopCelebration()) {
    // The id is set before Show, so the popup already has its hero when it opens.
    popup->heroID = heroID;
    popup->Show(true);
  }
}

void RefreshHeroTab() {
  if (UIHero* tab = ShopHeroTab()) tab->UpdateInformation();
}

bool UIHero::Purchase(int heroID, purchase::Currency currency, const std::function<void()>& then) {
  const ControlGame* cg = ControlGame::ins;
  const HeroInfor* row = cg != nullptr ? cg->heroData.Find(heroID) : nullptr;
  // An owned hero is never paid for again (and never set back to level 1).
  if (row == nullptr || !Locked(heroID)) return false;
  const int price = currency == purchase::Currency::Coin ? row->coinBuy : row->gemBuy;
  // Locked has just returned true, so the manager exists and heroID - 1 is a valid index; the
  // callback relies on that without testing again. It holds `then` by reference, so it has to run
  // before Purchase returns and must not be stored for later.
  return purchase::Spend(currency, price, [heroID, &then] {
    GameManager* gm = GameManager::ins;
    Hero& hero = gm->Heroes()[static_cast<std::size_t>(heroID - 1)];
    hero.level = 1;
    hero.locked = false;
    // The entry is changed in place, then the whole list goes back through its setter. This comes
    // before `then`, so a refresh run from there already finds the hero unlocked.
    gm->SetHeroes(gm->Heroes());
    if (then) then();
  });
}

void ControlHeroShop::UpdateInfomation() {
  const bool locked = Locked(heroID);
  SetShown(coinBtn, locked);
  SetShown(gemBtn, locked);
  SetShown(checkImage, !locked);
}

void ControlHeroShop::BuyCoin() { Buy(purchase::Currency::Coin); }
void ControlHeroShop::BuyGem() { Buy(purchase::Currency::Gem); }
// RefreshHeroTab updates the whole tab rather than this row alone, which also closes the confirm
// dialog.
void ControlHeroShop::Buy(purchase::Currency currency) { UIHero::Purchase(heroID, currency, RefreshHeroTab); }

void UIHero::UpdateInformation() {
  ControlUI::UpdateInformation();
  // A refresh closes the confirm dialog, so a caller that wants it open must call ShowBuy
  // afterwards.
  ShowIf(buyHero2, false);
  for (ControlHeroShop* row : heroesInShop) {
    if (row != nullptr) row->UpdateInfomation();
  }
}

void UIHero::ShowBuy(int id) {
  if (buyHero2 == nullptr) return;
  buyHero2->heroID = id;
  buyHero2->Show(true);
}

void UIHero::BuyHeroBycoin(int heroID) { BuyAndCelebrate(heroID, purchase::Currency::Coin); }
void UIHero::BuyHeroByGem(int heroID) { BuyAndCelebrate(heroID, purchase::Currency::Gem); }

void UIHero::BuyAndCelebrate(int heroID, purchase::Currency currency) {
  // Runs from inside Purchase and is skipped when the purchase is refused, leaving the dialog and
  // the cards as they were. UpdateInformation closes the dialog and swaps the bought card's
  // buttons for the owned mark.
  Purchase(heroID, currency, [this, heroID] {
    CelebrateHero(heroID);
    UpdateInformation();
  });
}

// Leaves `tables` null. It has to be set separately before UIHero::Build, which otherwise makes a
// tab without cards.
HeroShopSettings HeroShopSettings::Read(const engine::TemplateValues& v, std::vector<std::string> portraits) {
  HeroShopSettings s;
  s.portraits = std::move(portraits);
  // The buy controls show their prices (the row's and the dialog's own texts), so there is no
  // separate buy label to read.
  menu::ReadTexts(v, {{"coinIcon", &s.coinIcon}, {"gemIcon", &s.gemIcon}, {"checkIcon", &s.checkIcon},
                      {"glow", &s.glow}, {"confirmTitle", &s.confirmTitle}, {"celebrationTitle", &s.celebrationTitle},
                      {"closeText", &s.closeText}, {"ownedText", &s.ownedText}});
  s.rotateSpeed = v.Float("rotateSpeed", 0);
  return s;
}

namespace {
using engine::Vector2;
using namespace widgets;

// A pitch of 196 leaves 10 between cards 186 wide, and rows at 92 and -96 leave 8 between cards
// 180 high. Two rows of six give places for twelve heroes.
constexpr std::size_t kColumns = 6;
constexpr float kPitchX = 196;
const std::vector<float> kRows{92, -96};
constexpr Vector2 kCard{186, 180};
constexpr Vector2 kPriceButton{160, 32};

}  // namespace

UIHero* UIHero::Build(engine::Transform* area, engine::Transform* page) {
  const HeroShopSettings& s = settings;
  engine::GameObject* tabObject = FullScreen(area, "Hero");
  auto* tab = tabObject->AddComponent<UIHero>();
  const std::size_t count = s.tables != nullptr ? s.tables->heroData.heroData.size() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    const HeroInfor& info = s.tables->heroData.heroData[i];
    const int id = info.heroID;
    const Vector2 at = menu::CardAt(i, count, kColumns, kPitchX, kRows);
    engine::GameObject* card = Node(&tabObject->transform(), "ShopHero" + std::to_string(id), at, kCard);
    engine::Transform* c = &card->transform();
    Panel(c, "Card", {0, 0}, kCard, colors::kShade);
    // The portrait goes by the row's position, not by its id, so the table has to list the heroes
    // in id order from 1 for the pictures to match. A row beyond the portrait list gets an empty
    // picture name.
    Picture(c, "Portrait", i < s.portraits.size() ? s.portraits[i] : "", {0, 46}, {84, 84});
    Label(c, "Name", info.heroName, {0, -8}, {kCard.x - 10, 28}, 22)->bold = true;
    auto* row = card->AddComponent<ControlHeroShop>();
    row->heroID = id;
    // CurrencyButton fills in the price label through its last argument; the price texts below are
    // written through that pointer. Both buttons of a card open the same dialog, and the currency
    // pressed is not passed on.
    row->coinBtn = CurrencyButton(c, "HeroCoin" + std::to_string(id), s.coinIcon, {0, -44}, {kPriceButton, 24, 19},
                                  [tab, id] { tab->ShowBuy(id); }, row->coinTxt);
    row->gemBtn = CurrencyButton(c, "HeroGem" + std::to_string(id), s.gemIcon, {0, -78},
                                 {kPriceButton, 24, 19, colors::kButtonCool}, [tab, id] { tab->ShowBuy(id); }, row->gemTxt);
    // The card's price labels are the designer's; the row never writes them.
    row->coinTxt->text = std::to_string(info.coinBuy);
    row->gemTxt->text = std::to_string(info.gemBuy);
    // Sits at -61, halfway between the buttons at -44 and -78, because it takes their place once
    // the hero is owned. Its text is a child of the picture, so the row has a single object to
    // show or hide.
    row->checkImage = Picture(c, "Owned", s.checkIcon, {-45, -61}, {44, 44});
    Label(&row->checkImage->transform(), "OwnedText", s.ownedText, {80, 0}, {110, 30}, 22, colors::kMuted);
    tab->heroesInShop.push_back(row);
  }
  // The dialog is built once and shared by all cards; ShowBuy tells it which hero it is about.
  tab->buyHero2 = UIBuyHero2::Build(page);
  tabObject->SetActive(false);
  return tab;
}

}  // namespace game
