/*
 * Runs one purchase and presents its grant. buyStoreItem() awaits the store service and hands the
 * rewarded items to a callback, from which a GrantReveal can build descriptions and run the
 * claimer. The GrantReveal is made beforehand, and its copies share one promise, so one copy can
 * be awaited while another reveals.
 */
#include "screens/store/store_purchase.h"

#include "screens/common/ui_reward_utils.h"
#include "screens/store/ui_store_scene_controller.h"
#include "services/player/store/store_item_defn.h"
#include "services/progression/store/store_service_api.h"
#include "ui_framework/input_lock/input_lock.h"

namespace tidelark {

CurrencyPrice firstPrice(const StoreItemDefn& item) {
    // An item without costs gives a default CurrencyPrice, which keeps front() away from an empty
    // list.
    return item.costs.empty() ? CurrencyPrice{} : item.costs.front();
}

Task<> buyStoreItem(Handle<StoreServiceApi> store, Handle<FatalMessageManager> fatalMessages, Ref<StoreItemDefn> item,
                    CurrencyPrice price, Action<const std::vector<Ref<RewardedItem>>&> granted) {
    InputLock lock(UIStoreSceneController::purchaseLockKey, BusyIndicator::Allowed);
    try {
        const auto receipt = co_await store->purchaseItem(item, price.currency, price.price, "shop");
        // Input is freed before the callback runs, and likewise before the error popup below, so
        // that neither opens under the purchase lock.
        lock.release();
        granted(receipt->rewardedItems);
    } catch (const Cancelled&) {
        // Cancellation is not a refusal: it goes on to the awaiting code without a popup. This
        // handler has to stand before the catch-all, which would otherwise report it as an error.
        throw;
    } catch (...) {
        lock.release();
        UIStoreSceneController::showError(fatalMessages, Error::current());
    }
}

RewardDescriptions grantedDescriptions(const RewardCatalogues& catalogues, const Ref<StoreItemDefn>& item,
                                       const std::vector<Ref<RewardedItem>>& rewardedItems) {
    std::vector<std::string> grantedIds;
    // The ids are needed only when there is no item to take previews from. Null entries are
    // skipped.
    if (!item)
        for (const auto& granted : rewardedItems)
            if (granted) grantedIds.push_back(granted->id);
    const auto previews = item ? UIRewardUtils::getRewardDescriptionsForStoreItems(catalogues, item, true)
                               : UIRewardUtils::getRewardDescriptions(catalogues, grantedIds);
    return UIRewardUtils::decorateRewardedDescriptionsWithPreviewInfo(catalogues, previews, rewardedItems);
}

GrantReveal::GrantReveal(Handle<RectTransform> effectOrigin, bool currencyEffectOnly, bool endsWithCurrencyEffect)
    : _options(makeRef<MultiRewardClaimer::Options>()), _endsWithCurrencyEffect(endsWithCurrencyEffect) {
    _options->displayCurrencyEffectOnly = currencyEffectOnly;
    _options->currencyEffectOriginCoins = effectOrigin;
    _options->currencyEffectOriginCash = effectOrigin;
    _options->awaitOnCurrencyEffect = true;
    // The callback captures a copy of the promise, not this object, so it can still resolve
    // shown() after this GrantReveal has gone.
    if (endsWithCurrencyEffect)
        _options->onCurrencyEffectCompleteAction = {noOwner, [shown = _shown] { shown.tryResolve(); }};
}

void GrantReveal::reveal(const RewardCatalogues& catalogues, const Ref<StoreItemDefn>& item,
                         const std::vector<Ref<RewardedItem>>& rewardedItems) const {
    const auto reveal =
        makeRef<MultiRewardClaimer>(grantedDescriptions(catalogues, item, rewardedItems))->run(_options);
    // With the currency ending, the callback set in the constructor resolves the promise, so the
    // run is merely started here. Otherwise finally() resolves it, even when the reveal fails.
    if (_endsWithCurrencyEffect) reveal.done();
    else reveal.finally(noOwner, [shown = _shown] { shown.tryResolve(); }).done();
}

} // namespace tidelark
