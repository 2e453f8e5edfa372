/*
 * Builds the offer page on top of the message page it extends. Binding looks the offered item up
 * in the catalogue and fills in its texts, button and reward tiles; later updates search for the
 * end of the offer, and once it is found the periodic ping redraws the countdown. The two stages
 * share storeItemDefn and expirationTime: the search runs while the first is set and the second is
 * empty, so binding has to clear both.
 */
#include "screens/store/offers/contextual_offer_item_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/math/random.h"
#include "engine/strings/strings.h"
#include "engine/text/label.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/messages/interstitial_item.h"
#include "services/player/messages/message_item.h"
#include "services/player/store/store.h"
#include "services/player/store/store_item_defn.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "services/progression/store/store_service_api.h"
#include "services/progression/store/store_ui_util.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(ContextualOfferItemController, MotdItemController) {
    FIELDS(rewardItemControllers, turnWrennaOn, turnPromoBadgeOn, turnSubHeaderOn, turnScrimOff, headerUI, subheaderUI,
           dialogUI, badgeUI);
    METHODS(onBuyNowPress);
    NEEDS(storeService, rewardService, fishService);
}

namespace {

// Matched as a substring, so that an id with a location behind it counts as a starter pack too.
constexpr auto starterPack = "store.locationStarterPack";

// An untranslated key gives an empty string, which lets setModalText tell a missing text from a
// present one and pick a fallback.
std::string textOf(const std::string& key) {
    return hasTranslation(key) ? translate(key) : std::string();
}

/// The location named by a starter pack's id, such as "location_2" in "store.locationStarterPack.location_2".
std::string locationPart(const std::string& storeItemId) {
    // Only the test is in lower case; the part is returned as the id spells it. In
    // "store.locationStarterPack.location_2" the middle part has no underscore after "location",
    // so the third one matches.
    for (const auto& part : split(storeItemId, '.'))
        if (containsText(toLower(part), "location_")) return std::string(part);
    return {};
}

void setText(const Handle<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

} // namespace

void ContextualOfferItemController::setData(const Ref<MotdListItemViewModel>& model) {
    // The base goes first: it sets motdData, which is read below, and writes the message's own
    // button text, which a buy-now item then replaces.
    MotdItemController::setData(model);
    // A page bound again looks for its end again, and holds one subscription to the tick.
    expirationTime.reset();
    // Cleared before the early return, so that onUpdate does not go on searching with the item of
    // the previous message.
    storeItemDefn = nullptr;
    const auto& offer = motdData ? motdData->contextualOffer : nullptr;
    const auto& interstitial = offer ? offer->interstitialItem : nullptr;
    if (!interstitial || interstitial->storeItemId.empty()) return;

    storeItemDefn = storeService->getItemDefn(interstitial->storeItemId);
    // An item that the catalogue does not have leaves the message alone on the page.
    const auto rewards = storeItemDefn ? UIRewardUtils::getRewardDescriptionsForStoreItems(
                                             {rewardService.get(), fishService.get()}, storeItemDefn, false)
                                       : RewardDescriptions();
    if (storeItemDefn) {
        setModalText(interstitial->storeItemId);
        // Other kinds of interstitial keep the button text that the base has set.
        if (as<BuyNowInterstitialItem>(interstitial) && buttonText)
            buttonText->setText(StoreUIUtil::getStoreItemButtonText(*storeItemDefn));
    }
    // The loop goes over the tiles, not the rewards. With four tiles and two rewards, tiles 0 and
    // 1 are filled and tiles 2 and 3 are hidden; a fifth reward would have no tile and is left
    // out. An item missing from the catalogue has no rewards, so its tiles are all hidden.
    for (std::size_t index = 0; index < rewardItemControllers.size(); ++index) {
        const auto& tile = rewardItemControllers[index];
        if (!tile) continue;
        const bool used = index < rewards.size();
        tile->node()->setActive(used);
        if (used) tile->setData(rewards[index]);
    }
}

// Each text is looked up under the item's id with its own suffix. A location starter pack falls
// back text by text: one that translates only its "-header" keeps that header and takes the other
// three from the shared keys.
void ContextualOfferItemController::setModalText(const std::string& storeItemId) {
    auto header = textOf(storeItemId + "-header");
    auto subheader = textOf(storeItemId + "-desc");
    auto dialog = textOf(storeItemId + "-dialog");
    auto badge = textOf(storeItemId + "-badge");
    if (containsText(storeItemId, starterPack)) {
        const auto location = translate("location.name." + locationPart(storeItemId));
        if (header.empty()) header = translate("store.locationStarterPack-header", {{"location", location}});
        if (subheader.empty()) subheader = translate("store.locationStarterPack-desc");
        if (dialog.empty()) dialog = translate("store.locationStarterPack-dialog", {{"location", location}});
        if (badge.empty()) badge = translate("store.locationStarterPack-badge");
    }
    if (!dialog.empty()) {
        for (const auto& label : dialogUI) setText(label, dialog);
        turnWrennaOn(Random::shared().range(0, 2));
    }
    setText(headerUI, header);
    setText(subheaderUI, subheader);
    // Raised with false as well, so that a page bound again to an item without a subheader is told
    // of it.
    turnSubHeaderOn(!subheader.empty());
    setText(badgeUI, badge);
    if (!badge.empty()) turnPromoBadgeOn();
    // A header or a subheader alone is enough for -1; an item with only a dialog or a badge sends
    // 0.
    turnScrimOff(!subheader.empty() || !header.empty() ? -1 : 0);
}

void ContextualOfferItemController::onBuyNowPress() {
    // The press takes the same way as on an ordinary page, through the row model's onMotdAction.
    onButtonPress();
}

void ContextualOfferItemController::onUpdate() {
    MotdItemController::onUpdate();
    // Repeated on each update until an end is found, which is how an offer that becomes active
    // while the page is up gets its countdown.
    if (!expirationTime && storeItemDefn) checkForTimer();
}

void ContextualOfferItemController::checkForTimer() {
    auto& item = *storeItemDefn;
    const auto user = loggedInUser();
    const auto* found = user && user->store ? findValue(user->store->offers, item.storeItemId) : nullptr;
    if (found && *found && item.metadata) {
        const auto& offer = **found;
        auto& metadata = *item.metadata;
        if (offer.durationInStore) {
            // Each check starts from origHidden again, so an item revealed by an earlier check is
            // hidden once its offer is over.
            metadata.hidden = metadata.origHidden;
            if (metadata.origHidden && offer.isActive() && offer.storeStartTime) {
                // A start at 10:00 and a duration of two hours end at 12:00. At 11:59 the item is
                // shown and given that end; at 12:00 sharp it is not, because the comparison is
                // strict.
                const auto end = *offer.storeStartTime + offer.durationInStore->toDuration();
                if (TimeUtil::now() < end) {
                    metadata.hidden = false;
                    item.expirationDT = OffsetDateTime{DateTime::utc(end), {}};
                }
            }
        } else if (!metadata.origHidden) {
            // Without a duration there is no end to work out, and visibility just follows the
            // offer. An item that was hidden from the start is left as it is.
            metadata.hidden = !offer.isActive();
        }
    }
    // The end can also come with the definition itself, so a player without an offer for the item
    // may still see a countdown.
    if (!item.expirationDT) return;
    if (timerContainer) timerContainer->setActive(true);
    expirationTime = item.expirationDT->toInstant();
    // The message's own countdown, if it had one, gives way to the offer's.
    eventHub().unsubscribe<PeriodicPingEvent>(this);
    // Both handlers write to timerText, so with both subscribed each ping would overwrite one text
    // with the other.
    eventHub().subscribe<PeriodicPingEvent>(this, &ContextualOfferItemController::handlePeriodicPing);
    updateTimer();
}

void ContextualOfferItemController::updateTimer() {
    if (!timerText) return;
    const auto remaining = expirationTime ? *expirationTime - TimeUtil::gameTimeNow() : Duration::zero();
    timerText->setText(TimeUtilFormatter::timeRemainingFormat(remaining, true));
}

} // namespace tidelark
