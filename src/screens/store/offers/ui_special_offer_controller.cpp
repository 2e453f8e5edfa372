#include "screens/store/offers/ui_special_offer_controller.h"

#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/ui/rect_transform.h"
#include "platform/log.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/store/store_purchase.h"
#include "screens/store/ui_store_scene_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/messages/interstitial_item.h"
#include "services/player/messages/message_item.h"
#include "services/player/store/store_item_defn.h"
#include "services/progression/rewards/reward_service_api.h"
#include "services/progression/store/store_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/recovery/fatal_message_manager.h"

namespace tidelark {

DESCRIBE(UISpecialOfferController, UIMotdController) {
    FIELDS(effectOrigin);
    NEEDS(fatalMessageManager, storeService, rewardService, fishService);
}

void UISpecialOfferController::handleMOTDAction(const Ref<MOTDMessageItem>& message) {
    if (!message) return;
    if (!message->link.empty()) {
        UIMotdController::handleMOTDAction(message);
        return;
    }
    // Once bought, the screen is on its way out while the rewards come in; a late press must not buy again.
    if (purchased) return;
    doPurchase(message).done();
}

Task<> UISpecialOfferController::doPurchase(Ref<MOTDMessageItem> message) {
    const auto& offer = message->contextualOffer;
    const auto item =
        offer && offer->interstitialItem ? storeService->getItemDefn(offer->interstitialItem->storeItemId) : nullptr;
    // Gone from the catalogue, as an offer is once its time has run out: the player is told, and nothing is bought.
    if (!item || item->costs.empty()) {
        logWarning("The offer {} names nothing the store sells", message->id);
        GenericPopup::show(translate("store.transaction-cancelled-not-avail-title"),
                           translate("store.transaction-cancelled-not-avail-body"))
            .done();
        co_return;
    }
    const auto cost = item->costs.front();

    // The screen waits for the whole presentation, which the currency effect would end before the first case: the
    // boot's next offer would then open over the presentation and end it.
    const GrantReveal reveal(effectOrigin, false, false);
    grantReveal = reveal;

    try {
        co_await purchaseItem(cost, item);
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        reveal.giveUp();
    }
    // A refused purchase presents nothing, and the screen stays for another try.
    if (reveal.shown().isPending() && !purchased) co_return;
    co_await reveal.shown();
    if (!isInvalid()) DismissAsync().done();
}

Task<> UISpecialOfferController::purchaseItem(CurrencyPrice cost, Ref<StoreItemDefn> storeItemDefn) {
    return buyStoreItem(storeService.get(), fatalMessageManager.get(), storeItemDefn, cost,
                        {this, [this, storeItemDefn](const auto& granted) {
                             purchased = true;
                             finishWithRewardedItem(storeItemDefn, granted);
                         }});
}

void UISpecialOfferController::finishWithRewardedItem(const Ref<StoreItemDefn>& storeItemDefn,
                                                      const std::vector<Ref<RewardedItem>>& rewardedItems) {
    if (grantReveal) grantReveal->reveal({rewardService.get(), fishService.get()}, storeItemDefn, rewardedItems);
}

void UISpecialOfferController::showError(const Handle<FatalMessageManager>& fatalMessages, const Error& error) {
    UIStoreSceneController::showError(fatalMessages, error);
}

} // namespace tidelark
