/*
 * Pays a reward either into the wallet or into the item stock, depending on its kind.
 */
#include "game/ui/RewardPay.hpp"

#include <climits>
#include <cstddef>

#include "engine/core/Log.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"

namespace game::reward {

// Every kind but Coin goes to the gem balance, so callers pass only Coin or Gem.
void PayCurrency(GameReward kind, int value) {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr || value < 0) return;
  if (kind == GameReward::Coin) {
    cg->UpdateCoin(value);
  } else {
    cg->UpdateGem(value);
  }
}

// Currencies use `value` and ignore `items`; item kinds do the reverse. False means nothing was
// paid.
bool Pay(GameReward kind, int value, int items) {
  ControlGame* cg = ControlGame::ins;
  GameManager* gm = GameManager::ins;
  if (cg == nullptr || gm == nullptr) return false;
  if (kind == GameReward::Coin || kind == GameReward::Gem) {
    if (value < 0) return false;
    PayCurrency(kind, value);
    return true;
  }
  const int slot = ItemSlotOf(kind);
  std::vector<ItemBuff>& stock = gm->Items();
  if (slot < 0 || static_cast<std::size_t>(slot) >= stock.size() || items < 0) {
    engine::Log::Warning("reward ", GameRewardName(kind), " names no item of the ", stock.size(),
                         " in stock; nothing paid");
    return false;
  }
  ItemBuff& entry = stock[static_cast<std::size_t>(slot)];
  // Compares before adding, so a full stock stays at INT_MAX instead of overflowing.
  entry.number = entry.number > INT_MAX - items ? INT_MAX : entry.number + items;
  gm->SetItems(stock);
  return true;
}

}  // namespace game::reward
