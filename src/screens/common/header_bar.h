// The header bar as the screens under it see it: the counters that a grant or a spend moves, and the side panel. The
// header implements it; headerBar() finds it.
//
// The counters show a spend at once, but a gain only when the screen that granted it asks:
//
//     if (const auto header = headerBar()) co_await outcomeOf(header->updateCoinUI(tile));
#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/promise.h"

#include <cstdint>

namespace tidelark {

class RectTransform;

class HeaderBar {
public:
    using Origin = Handle<RectTransform>;

    // Each task first waits two frames for the wallet's news, and ends as Cancelled when a newer update of the same
    // counter replaces it.

    /// Flies from `origin` up to what the wallet holds, or by that much but never past it. Without an origin it only
    /// counts.
    virtual Task<> updateCoinUI(Origin origin, CancellationToken ct = {}) = 0;
    virtual Task<> updateCoinUI(Origin origin, int additionalCoins, CancellationToken ct = {}) = 0;
    virtual Task<> updateCoinUI(CancellationToken ct = {}) = 0;
    virtual Task<> updatePremiumUI(Origin origin, CancellationToken ct = {}) = 0;
    virtual Task<> updatePremiumUI(Origin origin, int additionalPremium, CancellationToken ct = {}) = 0;
    virtual Task<> updatePremiumUI(CancellationToken ct = {}) = 0;
    /// After a level-up it fills the old level first.
    virtual Task<> updateXpUI(Origin origin, CancellationToken ct = {}) = 0;

    /// The badge alone, for a level-up screen that celebrates a level the player has already passed.
    virtual void showLevelBadge(int level) const = 0;

    /// For a screen that lowers the counter itself, before the server has answered.
    virtual void freezeAutoDecrementCoins() = 0;
    virtual void AdjustCoinsInstant(int64_t coinChange) = 0;
    virtual void restoreAutoDecrementCoins() = 0;

    virtual bool isCoinsSynced() const = 0;
    virtual bool isPremiumSynced() const = 0;
    /// How far each counter lags behind the wallet; 0 when it shows the wallet or more.
    virtual int64_t coinsNotShown() const = 0;
    virtual int64_t premiumNotShown() const = 0;

    /// The side panel, where the player changes name and picture.
    virtual void openSidebar() = 0;

protected:
    ~HeaderBar() = default;
};

/// Empty while there is no header.
Handle<HeaderBar> headerBar();

} // namespace tidelark
