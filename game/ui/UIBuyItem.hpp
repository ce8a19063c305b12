// The panel that buys several of one item: its picture, name and description, the quantity with
// its plus and minus, and the total in coins and in gems. An unaffordable total leaves the panel
// open with its quantity.
#pragma once

#include <cstdint>

#include "game/core/screen/ControlUI.hpp"
#include "game/ui/Purchase.hpp"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UIBuyItem final : public ControlUI {
 public:
  // The most items one purchase takes: with any unit price up to two million, the total stays
  // inside an int.
  static constexpr int kMaxQuantity = 999;

  int itemID = 0;
  int sl = 1;
  engine::Image* icon = nullptr;
  engine::Text* name = nullptr;
  engine::Text* des = nullptr;
  engine::Text* value = nullptr;
  engine::Text* buyCoin = nullptr;
  engine::Text* buyGem = nullptr;

  void UpdateInformation() override;
  void Increase();
  void Decrease();
  void BuyCoin();
  void BuyGem();

  static UIBuyItem* Build(engine::Transform* page);

 private:
  void Buy(purchase::Currency currency);
};

}  // namespace game
