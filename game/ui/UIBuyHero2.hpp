// The confirm dialog of the hero shop: the hero's portrait, name and both prices, with a buy
// control per currency. A refused purchase leaves it open.
#pragma once

#include "game/core/screen/ControlUI.hpp"
#include "game/ui/Purchase.hpp"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UIBuyHero2 final : public ControlUI {
 public:
  int heroID = 0;
  engine::Image* heroIcon = nullptr;
  engine::Text* heroName = nullptr;
  engine::Text* coinBuy = nullptr;
  engine::Text* gemBuy = nullptr;

  void UpdateInformation() override;
  void BuyHeroBycoin();
  void BuyHeroByGem();

  static UIBuyHero2* Build(engine::Transform* page);

 private:
  void Buy(purchase::Currency currency);
};

}  // namespace game
