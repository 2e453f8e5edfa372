/*
 * Starts the cash and coin counters side by side and ends once both have settled, or at once
 * without a header.
 */
#include "screens/rewards/reveal/currency_flights.h"

#include "engine/async/combinators.h"
#include "screens/common/header_bar.h"
#include "screens/common/ui_reward_description.h"

namespace tidelark {

Task<> flyIntoHeader(Ref<UIRewardDescription> reward, Handle<RectTransform> coinsOrigin,
                     Handle<RectTransform> cashOrigin) {
    const auto header = headerBar();
    if (!header) co_return;
    std::vector<Promise<>> flights;
    // Through outcomeOf() a failed flight arrives as a result, so it cannot cut short the wait for
    // the other.
    if (reward->premium > 0)
        flights.push_back(outcomeOf(cashOrigin ? header->updatePremiumUI(cashOrigin) : header->updatePremiumUI()));
    if (reward->virtualCoins > 0)
        flights.push_back(outcomeOf(coinsOrigin ? header->updateCoinUI(coinsOrigin) : header->updateCoinUI()));
    co_await whenAll(flights);
}

} // namespace tidelark
