// The hero tab of the shop: a card per hero, offering a locked hero for coins or gems and marking
// an owned one. Every purchase, whichever control starts it, goes through Purchase: a hero is
// paid for only while it is still locked, and is unlocked at level 1 in the same save as the
// balance that paid for it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/core/data/GameTables.hpp"
#include "game/core/screen/ControlUI.hpp"
#include "game/ui/Purchase.hpp"

namespace engine {
class Button;
class Image;
class TemplateValues;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UIBuyHero;
class UIBuyHero2;

// The designer values of the hero tab, its confirm dialog and its celebration (the "HeroShop"
// section of the scene file); the portraits are the game's hero portraits, index hero id - 1.
struct HeroShopSettings final {
  std::vector<std::string> portraits;
  std::string coinIcon, gemIcon, checkIcon, glow;
  std::string confirmTitle, celebrationTitle, closeText, ownedText;
  float rotateSpeed = 0;
  const GameTables* tables = nullptr;  // the hero rows the tab is built from

  [[nodiscard]] static HeroShopSettings Read(const engine::TemplateValues& values, std::vector<std::string> portraits);
};

class ControlHeroShop final : public engine::Component {
 public:
  int heroID = 0;
  engine::Button* coinBtn = nullptr;
  engine::Button* gemBtn = nullptr;
  engine::Image* checkImage = nullptr;
  engine::Text* coinTxt = nullptr;
  engine::Text* gemTxt = nullptr;

  // Buy controls for a locked hero, the owned mark for an owned one.
  void UpdateInfomation();
  // Buys the row's hero directly; the tab refreshes, no celebration.
  void BuyCoin();
  void BuyGem();

 private:
  void Buy(purchase::Currency currency);
};

class UIHero final : public ControlUI {
 public:
  static inline HeroShopSettings settings;

  std::vector<ControlHeroShop*> heroesInShop;
  UIBuyHero2* buyHero2 = nullptr;

  void UpdateInformation() override;
  // Opens the confirm dialog on that hero.
  void ShowBuy(int id);
  // Buys that hero directly and celebrates it.
  void BuyHeroBycoin(int heroID);
  void BuyHeroByGem(int heroID);

  // The purchase every buy control shares: the hero must be in the table and still locked; then
  // `then` runs once it is unlocked at level 1, before the price is taken. False, changing
  // nothing, when refused.
  static bool Purchase(int heroID, purchase::Currency currency, const std::function<void()>& then);

  // The tab under `area`; its dialog and the celebration go over the whole shop page.
  static UIHero* Build(engine::Transform* area, engine::Transform* page);

 private:
  void BuyAndCelebrate(int heroID, purchase::Currency currency);
};

// The shop's hero tab and its celebration popup, when the menus are up.
UIHero* ShopHeroTab();
UIBuyHero* ShopCelebration();
// Refreshes the shop's hero tab; opens the celebration on a hero.
void RefreshHeroTab();
void CelebrateHero(int heroID);

}  // namespace game
