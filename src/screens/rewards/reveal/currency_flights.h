// Flies a reward's coins and cash from its tile into the header's counters.
#pragma once

#include "engine/async/promise.h"

namespace tidelark {

class RectTransform;
struct UIRewardDescription;

/// Without an origin the counter just counts up. A flight that fails, or that a newer one cancels, counts as landed.
Task<> flyIntoHeader(Ref<UIRewardDescription> reward, Handle<RectTransform> coinsOrigin,
                     Handle<RectTransform> cashOrigin);

/// A tile whose coins or cash the header does not show yet.
struct CurrencyItem {
    Handle<RectTransform> location;
    Ref<UIRewardDescription> rewardItem;

    Task<> fly() const { return flyIntoHeader(rewardItem, location, location); }
};

} // namespace tidelark
