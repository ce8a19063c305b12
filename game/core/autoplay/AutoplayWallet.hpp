// The balances an autoplay run reads at its start and at its end. Only read: the bot earns and
// spends through the matches and the screens.
#pragma once

#include "game/core/save/GameManager.hpp"

namespace game {

struct AutoplayWallet final {
  int coins = 0;
  int gems = 0;

  [[nodiscard]] static AutoplayWallet Now() {
    const GameManager* gm = GameManager::ins;
    return gm != nullptr ? AutoplayWallet{gm->Coin(), gm->Gem()} : AutoplayWallet{};
  }
};

}  // namespace game
