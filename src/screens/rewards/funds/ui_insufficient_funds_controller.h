// The gate in front of every purchase.
#pragma once

#include "engine/async/promise.h"
#include "services/player/store/currency_price.h"

namespace tidelark {

struct UIInsufficientFundsController {
    static Task<> attemptPurchase(CurrencyPrice currencyPriceNeeded, Callback<Task<>()> purchaseAction,
                                  Callback<Task<>()> oocAction = {}) {
        notBuilt("the purchase gate");
    }
};

} // namespace tidelark
