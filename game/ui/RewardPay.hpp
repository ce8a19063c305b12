// Paying a reward from the calendars, the random reward and the quest and achievement lists:
// coins and gems through the wallet, items into the stock of the item the reward names.
#pragma once

#include "game/core/data/GameReward.hpp"

namespace game::reward {

// Coin pays `value` coins; every other kind pays `value` gems (the first week, the quests and
// the achievements pay only currencies).
void PayCurrency(GameReward kind, int value);

// Coin and Gem pay `value` through the wallet; an item kind adds `items` to the stock of the
// item of that name. False, with nothing paid, for a kind that names neither a currency nor an
// item, a stock list too short for it, or a negative amount.
bool Pay(GameReward kind, int value, int items);

}  // namespace game::reward
