// Spending through the wallet on something the save keeps (a level, a hero, items): what is
// bought and the balance that paid for it land in one write, so a crash leaves the old state or
// the new one, never the goods without the payment.
#pragma once

#include <functional>

namespace game::purchase {

enum class Currency { Coin, Gem };

// Runs `deliver` and then takes `price` off the balance, all in one save, when the balance
// covers the price. A negative price or a balance short of it changes nothing. True when
// `deliver` ran. Every check of what is bought comes before this call: the wallet takes the
// price once `deliver` returns, whatever it did.
bool Spend(Currency currency, int price, const std::function<void()>& deliver);

}  // namespace game::purchase
