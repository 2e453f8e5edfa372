/*
 * Shows one store item as a tile by choosing the sub-view that fits its type, and turns button
 * clicks into the events OnBuyButtonPress and onChangeLocationPress. setData connects the caller's
 * actions and calls setItemDefn, which fills the view from the item and the user's purchase
 * counts. When a limit is reached, the buttons are disabled or rewired to an explanation. cleanup
 * undoes this, so that the tile can take another item.
 */
#include "screens/store/store_item_controller.h"

#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "screens/common/widgets/lure_button_controller.h"
#include "screens/store/special_offer_store_item_controller.h"
#include "screens/store/store_pack_tiles.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/fishing/inventory.h"
#include "services/player/store/store.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/store/store_service_api.h"
#include "services/progression/store/store_ui_util.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_toolkit/controls/bel_button.h"

namespace tidelark {

DESCRIBE(StoreItemController, Component) {
    FIELDS(lureItem, rodPack, lurePack, currencyItem, boostsPack, specialOfferItem, infoButton, buyButton,
           changeLocationButton, buyButtonText, onBuyButtonGrey, onBuyButtonBlue);
    NEEDS(fishService, userService);
}

namespace {

// A key without an entry has not been bought yet, so it counts as 0.
int countOf(const OrderedMap<std::string, int>& counts, const std::string& key) {
    const auto* found = findValue(counts, key);
    return found ? *found : 0;
}

// Gives a null rect for a missing button, so listeners must accept an origin that is not there.
Handle<RectTransform> rectOf(const Handle<BelButton>& button) {
    return button ? button->getComponent<RectTransform>() : nullptr;
}

} // namespace

void StoreItemController::onCreate() {
    user = userService->getUser();
    wireButtons();
}

void StoreItemController::onDestroy() {
    OnBuyButtonPress.disconnectAll();
    onChangeLocationPress.disconnectAll();
}

// Sets the normal click behaviour. It is called on creation and again from cleanup, since
// showLocationPackLimitReached replaces these handlers.
void StoreItemController::wireButtons() {
    if (buyButton) {
        buyButton->onClick.disconnectAll();
        // Reads _storeItemDefn at the time of the click, so the handlers stay right when the tile
        // gets another item.
        buyButton->onClick.connect(this, [this] { OnBuyButtonPress(_storeItemDefn, rectOf(buyButton)); });
    }
    if (infoButton) {
        infoButton->onClick.disconnectAll();
        // The info button raises the same event as the buy button; only the origin rect differs.
        infoButton->onClick.connect(this, [this] { OnBuyButtonPress(_storeItemDefn, rectOf(infoButton)); });
    }
    if (changeLocationButton) {
        changeLocationButton->onClick.disconnectAll();
        changeLocationButton->onClick.connect(this, [this] { onChangeLocationPress(_storeItemDefn); });
    }
}

void StoreItemController::setData(const Ref<StoreItemData>& data) {
    // A tile that already shows this item is left as it is, including its old actions and counts.
    // To bind the same item anew, call cleanup first, which clears _storeItemDefn.
    if (_storeItemDefn && data->storeItemDefn && _storeItemDefn->id == data->storeItemDefn->id) return;
    // Removes the actions of the previous item; otherwise one press would run both the old and the
    // new one.
    OnBuyButtonPress.disconnectAll();
    onChangeLocationPress.disconnectAll();
    // Has to be set before setItemDefn, which reads it for location packs.
    hidePurchaseLimit = data->hidePurchaseLimit;
    setItemDefn(data->storeItemDefn);
    if (data->buyAction)
        OnBuyButtonPress.connect(this, [action = data->buyAction](Ref<StoreItemDefn> item, Handle<RectTransform> rect) {
            action(item, rect);
        });
    if (data->locationChangePressed)
        onChangeLocationPress.connect(
            this, [action = data->locationChangePressed](Ref<StoreItemDefn> item) { action(item); });
}

// Fills the tile without connecting any action. The confirmation dialog calls it directly, because
// it has a purchase button of its own.
void StoreItemController::setItemDefn(const Ref<StoreItemDefn>& item) {
    // A modal may bind a tile that is still inactive, before its creation.
    if (!user) {
        user = userService->getUser();
    }
    _storeItemDefn = item;
    // Comes before the price text below, so that the button is worded after the sale data has been
    // applied.
    item->applySaleData();
    if (buyButton) {
        // Undoes the disabling done by showLimitReached for an earlier item. The limit checks
        // further down may disable the button again, so they must stay after this.
        buyButton->SetInteractable(true);
        if (buyButtonText) buyButtonText->setText(StoreUIUtil::getStoreItemButtonText(*item));
    }
    const auto& store = *user->store;
    const auto& type = item->storeItemType;
    if (const auto daily = as<DailyLureStoreItemDefn>(item)) {
        const auto lure = fishService->getUserLure(user, daily->fishId);
        // Purchases are counted by rarity, so daily lures of the same rarity share one count.
        const auto* bought = findValue(store.dailyLuresPurchased, daily->rarity);
        // A lure that needs no more copies blocks the purchase first, so its message wins even if
        // the limit is reached as well.
        if (lure && lure->instancesNeededToFullyMaxOutUpgrades() == 0)
            showLimitReached("store.label.lureUpgradeMaxedOut");
        else if ((bought ? *bought : 0) >= daily->purchaseLimit) showLimitReached("store.label.limitReached");
        lureItem->node()->show();
        lureItem->setData(daily->fishId);
    } else if (type == StoreItemType::LOCATION_ROD_PACK || type == StoreItemType::LOCATION_LURE_PACK) {
        // The cast gives both branches a common base type, so one reference can stand for either
        // pack view.
        StorePackController& pack =
            type == StoreItemType::LOCATION_ROD_PACK ? static_cast<StorePackController&>(*rodPack) : *lurePack;
        pack.node()->show();
        const int purchased = countOf(store.itemsPurchased, item->storeItemId);
        const auto limited = as<ResettableLimitStoreItemDefn>(item);
        // Either limit is enough. With an item limit of 3 and 3 bought, it is reached; so it is
        // with a tag limit of 5 and 5 bought under that tag, even if this item was bought only
        // once. A limit below 1 never counts as reached.
        const bool reached = (item->purchaseLimit >= 1 && purchased >= item->purchaseLimit) ||
                             (limited && !limited->tag.empty() && limited->tagPurchaseLimit >= 1 &&
                              countOf(store.tagItemsPurchased, limited->tag) >= limited->tagPurchaseLimit);
        if (reached) showLocationPackLimitReached();
        // Hiding the limit passes 0 to the view only. The check above still uses the real limit.
        pack.setPurchaseLimit(purchased, hidePurchaseLimit ? 0 : item->purchaseLimit);
        pack.setItemDefn(item);
    } else if (type == StoreItemType::ROD_PACK) {
        rodPack->node()->show();
        rodPack->setItemDefn(item);
    } else if (type == StoreItemType::LURE_PACK) {
        lurePack->node()->show();
        lurePack->setItemDefn(item);
    } else if (type == StoreItemType::BOOST_PACK) {
        boostsPack->node()->show();
        boostsPack->setItemDefn(item);
    } else if (type == StoreItemType::SPECIAL_OFFER) {
        specialOfferItem->node()->show();
        // A special offer may start a countdown here, which cleanup has to end.
        specialOfferItem->setItemDefn(item);
    } else {
        // All remaining types land here, including both currency packs.
        currencyItem->node()->show();
        currencyItem->setItemDefn(item);
    }
    // The button appears only for items that offer a choice by context, and only in layouts that
    // have it.
    if (item->contextBasedItems && !item->contextBasedItems->empty() && changeLocationButton)
        changeLocationButton->node()->show();
}

void StoreItemController::showLimitReached(const std::string& key) {
    if (!buyButton) return;
    buyButton->SetInteractable(false);
    if (buyButtonText) buyButtonText->setText(translate(key));
}

// Unlike showLimitReached, this greys the button but leaves it clickable, so that a press can
// explain the limit.
void StoreItemController::showLocationPackLimitReached() {
    if (!buyButton || !infoButton) return;
    onBuyButtonGrey();
    if (buyButtonText) buyButtonText->setText(translate("store.label.limitReached"));
    // Neither button buys any more: both explain why.
    const auto explain = [] {
        GenericPopup::show(translate("store.title.limitReachedModal"), translate("store.limitReachedModal-desc"))
            .done();
    };
    // The old handlers must go first, or a click would open the popup and still raise the buy
    // event.
    for (const auto& button : {buyButton, infoButton}) {
        button->onClick.disconnectAll();
        button->onClick.connect(this, explain);
    }
}

// Prepares the tile for reuse. The item must still be set while this runs, because its type tells
// which sub-view has something to end.
void StoreItemController::cleanup() {
    if (!_storeItemDefn) return;
    if (as<DailyLureStoreItemDefn>(_storeItemDefn)) lureItem->cleanup();
    else if (_storeItemDefn->storeItemType == StoreItemType::SPECIAL_OFFER) specialOfferItem->cleanup();
    // Takes back the grey look of a reached limit; firing it for a tile that was never grey sets
    // the normal state again.
    if (buyButton) onBuyButtonBlue();
    wireButtons();
    // Comes last, and lets setData accept the same item again instead of returning early.
    _storeItemDefn = nullptr;
}

} // namespace tidelark
