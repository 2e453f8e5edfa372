// What the store and the special offer do alike to buy an item: the price that a press pays, the input lock over the
// purchase, the popup for a refusal, and what the player is shown of the grant.
#pragma once

#include "engine/async/promise.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/store/currency_price.h"

#include <vector>

namespace tidelark {

class FatalMessageManager;
class RectTransform;
class StoreServiceApi;
struct RewardedItem;
struct StoreItemDefn;

/// The first of the item's prices; none for an item without one.
CurrencyPrice firstPrice(const StoreItemDefn& item);

/// Buys the item for that price with input locked, and hands what the server granted to `granted`, which is skipped
/// once its owner has gone. A refusal shows the store's popup instead, unless `fatalMessages` is handling a fatal
/// error.
Task<> buyStoreItem(Handle<StoreServiceApi> store, Handle<FatalMessageManager> fatalMessages, Ref<StoreItemDefn> item,
                    CurrencyPrice price, Action<const std::vector<Ref<RewardedItem>>&> granted);

/// The grant as the reveal shows it: each of the item's previews with what was granted in its place. Without an item,
/// the granted rewards' own definitions are the previews.
RewardDescriptions grantedDescriptions(const RewardCatalogues& catalogues, const Ref<StoreItemDefn>& item,
                                       const std::vector<Ref<RewardedItem>>& rewardedItems);

/// What a purchase shows of its grant, set up as the purchase starts. The coins and cash fly from `effectOrigin`;
/// with `currencyEffectOnly` they do so without the modal.
class GrantReveal {
public:
    /// With `endsWithCurrencyEffect`, shown() resolves once the currency has flown, before the reveal's first screen
    /// (the store goes on while the rest plays); otherwise only at the reveal's end.
    GrantReveal(Handle<RectTransform> effectOrigin, bool currencyEffectOnly, bool endsWithCurrencyEffect);

    const Promise<>& shown() const { return _shown; }
    /// For a purchase that ended without a grant: nothing will be shown.
    void giveUp() const { _shown.tryResolve(); }
    /// Shows the grant of the item, as grantedDescriptions() describes it.
    void reveal(const RewardCatalogues& catalogues, const Ref<StoreItemDefn>& item,
                const std::vector<Ref<RewardedItem>>& rewardedItems) const;

private:
    Ref<MultiRewardClaimer::Options> _options;
    Promise<> _shown;
    bool _endsWithCurrencyEffect;
};

} // namespace tidelark
