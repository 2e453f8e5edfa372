// A message of the day that carries a store offer, on a screen of its own: its one page buys the offered item, or
// follows the message's link to the store.
#pragma once

#include "core/startup/needs.h"
#include "screens/store/offers/ui_motd_controller.h"
#include "screens/store/store_purchase.h"
#include "services/player/store/currency_price.h"

namespace tidelark {

class FatalMessageManager;
class FishServiceApi;
class RectTransform;
class RewardServiceApi;
class StoreServiceApi;
struct RewardedItem;
struct StoreItemDefn;

class UISpecialOfferController : public UIMotdController {
public:
    static constexpr auto purchaseLockKey = "STORE_PURCHASE_LOCK";

    void handleMOTDAction(const Ref<MOTDMessageItem>& message) override;
    std::string template_() const override { return "ui_global_ContextualOffer"; }
    bool allowAutoScroll() const override { return false; }

    /// A refusal is shown in the store's popup, and leaves the screen as it was.
    Task<> purchaseItem(CurrencyPrice cost, Ref<StoreItemDefn> storeItemDefn);
    void finishWithRewardedItem(const Ref<StoreItemDefn>& storeItemDefn,
                                const std::vector<Ref<RewardedItem>>& rewardedItems);
    /// The store's popup for a purchase that failed or was refused, unless `fatalMessages` handles a fatal error.
    static void showError(const Handle<FatalMessageManager>& fatalMessages, const Error& error);

private:
    DESCRIBED;

    /// Ends with the screen closed, or open again after a purchase that could not be made.
    Task<> doPurchase(Ref<MOTDMessageItem> message);

    Handle<RectTransform> effectOrigin;
    Needs<FatalMessageManager> fatalMessageManager;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;
    Needs<StoreServiceApi> storeService;
    std::optional<GrantReveal> grantReveal;
    bool purchased = false;
};

} // namespace tidelark
