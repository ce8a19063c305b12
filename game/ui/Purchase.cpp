/*
 * Turns a purchase into a negative wallet change whose success callback delivers the goods.
 */
#include "game/ui/Purchase.hpp"

#include "engine/store/PlayerPrefs.hpp"
#include "game/core/match/ControlGame.hpp"

namespace game::purchase {

bool Spend(Currency currency, int price, const std::function<void()>& deliver) {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr || price < 0) return false;
  bool delivered = false;
  // Captures locals by reference, so the wallet has to call it before Spend returns.
  const auto onSuccess = [&](bool) {
    if (deliver) deliver();
    delivered = true;
  };
  engine::PlayerPrefs::Group oneWrite;
  if (currency == Currency::Coin) {
    cg->UpdateCoin(-price, onSuccess);
  } else {
    cg->UpdateGem(-price, onSuccess);
  }
  return delivered;
}

}  // namespace game::purchase
