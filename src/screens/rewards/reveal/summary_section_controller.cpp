/*
 * Builds one tile per item of a reward and notes the tiles whose coins or cash the header lacks.
 * That choice is made once, in setData(); onProcessCurrency() takes the whole list before its
 * first wait, so a second call finds nothing to fly.
 */
#include "screens/rewards/reveal/summary_section_controller.h"

#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/templates/instantiate.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "screens/common/header_bar.h"
#include "screens/rewards/reveal/mystery_reward_controller.h"
#include "ui_framework/input_lock/input_lock.h"

namespace tidelark {

DESCRIBE(SummarySectionController, Component) {
    FIELDS(sectionTitle, itemTemplate, itemContainer);
}

namespace {

constexpr float longestFlightSeconds = 3;

bool headerLagsBehind(const UIRewardDescription& item) {
    const auto header = headerBar();
    // Without a header there is no counter to fly to, so nothing is noted.
    return header &&
           ((item.virtualCoins > 0 && !header->isCoinsSynced()) || (item.premium > 0 && !header->isPremiumSynced()));
}

} // namespace

void SummarySectionController::setData(const Ref<UIRewardDescription>& rewardDescription) {
    const auto& preview = rewardDescription->previewDescription;
    sectionTitle->setText((preview ? preview : rewardDescription)->getTitle());
    for (const auto& item : rewardDescription->getFlattenedRewards()) {
        const auto tile = instantiate(itemTemplate, itemContainer);
        tile->node()->show();
        tile->setData(item);
        if (headerLagsBehind(*item)) currencyRewardsToProcess.push_back({tile->getComponent<RectTransform>(), item});
    }
}

Task<> SummarySectionController::onProcessCurrency() {
    const InputLock lock("CURRENCY_LOCK");
    for (const auto& item : std::exchange(currencyRewardsToProcess, {})) {
        // Moves on after three seconds even if the flight has not landed, so that a stuck one
        // cannot hold the input lock for good.
        co_await whenAny({item.fly(), delay(longestFlightSeconds)});
        if (!alive()) co_return;
    }
}

} // namespace tidelark
