/*
 * Fills a special offer card from a store item. setItemDefn first turns the item into reward
 * descriptions, then sets the texts, the picture or the decoration, the countdown and the reward
 * slots. The countdown is redrawn on each PeriodicPingEvent from the stored expirationTime, and
 * cleanup ends that subscription. Optional parts of the card are tested before use, so layouts
 * without them can share this code.
 */
#include "screens/store/special_offer_store_item_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/loc_manager.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/strings/strings.h"
#include "engine/text/label.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/fish.h"
#include "services/player/store/store_item_defn.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_toolkit/audio/animation_audio_player.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(SpecialOfferStoreItemController, Component) {
    FIELDS(dynamicObjects, urlImage, salesBadgeUI, salesBadgeUIObject, headerUI, subheaderUI, subheaderUIObject);
    FIELDS(rewardItemContainer, rewardItems, timerContainer, timerField, slashedPriceLabel, animationAudioPlayer,
           locationTitleField, dynamicOfferBackground);
    NEEDS(locManager, rewardService, fishService);
}

namespace {

constexpr auto starterPack = "store.locationStarterPack";

// Looks up a text written for this one item, such as its id followed by "-badge". An empty result
// means there is none, which setTexts uses to fall back or to hide the part.
std::string ownText(const std::string& id, std::string_view suffix) {
    const auto key = id + std::string(suffix);
    return hasTranslation(key) ? translate(key) : std::string();
}

void showIf(const Handle<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

} // namespace

// Can be called again on a card that showed another item, so each part is either shown or hidden
// explicitly here instead of relying on its earlier state.
void SpecialOfferStoreItemController::setItemDefn(const Ref<StoreItemDefn>& item) {
    const auto rewards =
        UIRewardUtils::getRewardDescriptionsForStoreItems({rewardService.get(), fishService.get()}, item, false);
    setTexts(*item, rewards);
    if (slashedPriceLabel) slashedPriceLabel->node()->hide();

    const auto& image = item->metadata ? item->metadata->image : std::string();
    // Without its own picture the card draws its rays and sparkles; an empty picture would cover them in white.
    urlImage->node()->setActive(!image.empty());
    // The decoration and the picture exclude each other, so both branches switch the dynamic
    // objects.
    if (image.empty()) {
        for (const auto& object : dynamicObjects) object->show();
    } else {
        const auto loc = locManager.get();
        // Falls back to English when no localization manager is available, so that the "lang"
        // placeholder in the address is still filled.
        const auto language = loc ? loc->currentLanguage() : "en";
        // The download is started without waiting for it, so the rest of the card is filled at
        // once.
        urlImage->setImageUrl(LocManager::applyReplacements(image, {{"lang", language}})).done();
        for (const auto& object : dynamicObjects) object->hide();
    }

    if (item->expirationDT) {
        timerContainer->show();
        expirationTime = item->expirationDT->toInstant();
        // Dropping the earlier subscription first keeps a reused card from being subscribed twice
        // and redrawing its time twice per ping.
        eventHub().unsubscribe<PeriodicPingEvent>(this);
        eventHub().subscribe<PeriodicPingEvent>(this, &SpecialOfferStoreItemController::updateTimer);
        // Draws the time now; otherwise the label would keep its old text until the next ping.
        updateTimer();
    } else {
        timerContainer->hide();
    }

    // The texts, picture and countdown are already in place here, so an offer without rewards
    // loses only its reward area.
    if (rewards.empty()) {
        rewardItemContainer->hide();
        return;
    }
    // The slots are fixed and are filled from the front. With 4 slots and 2 rewards, slots 0 and 1
    // are shown and 2 and 3 hidden; with 6 rewards, the last 2 are not shown.
    for (std::size_t index = 0; index < rewardItems.size(); ++index) {
        const bool used = index < rewards.size();
        rewardItems[index]->node()->setActive(used);
        if (used) rewardItems[index]->setData(rewards[index]);
    }
    rewardItemContainer->show();
}

// Texts written for the item itself win. Only location starter packs have shared texts to fall
// back on; for other items an empty text hides its part.
void SpecialOfferStoreItemController::setTexts(const StoreItemDefn& item, const RewardDescriptions& rewards) {
    auto header = ownText(item.storeItemId, "-header");
    auto description = ownText(item.storeItemId, "-desc");
    auto badge = ownText(item.storeItemId, "-badge");
    if (containsText(item.storeItemId, starterPack)) {
        std::string place;
        // Finds the piece of the dotted id that names the place. For
        // "store.locationStarterPack.Location_7" the second piece has no underscore after
        // "location" and is passed over, and the third matches. Lower case serves only the test,
        // so the key becomes "location.name.Location_7".
        for (const auto& piece : split(item.storeItemId, '.'))
            if (containsText(toLower(piece), "location_")) {
                place = std::string(piece);
                break;
            }
        const auto locationName = translate("location.name." + place);
        // Each text falls back on its own, so an item may bring its own header and still use the
        // shared description and badge.
        if (header.empty()) header = translate("store.locationStarterPack-header", {{"location", locationName}});
        if (description.empty()) description = translate("store.locationStarterPack-desc");
        if (badge.empty()) badge = translate("store.locationStarterPack-badge");
    }
    headerUI->setText(header);
    showIf(dynamicOfferBackground, !header.empty());
    subheaderUI->setText(description);
    showIf(subheaderUIObject, !description.empty());
    salesBadgeUI->setText(badge);
    showIf(salesBadgeUIObject, !badge.empty());

    // Cards without a location title end here, so anything added below runs only for layouts that
    // have one.
    if (!locationTitleField) return;
    Ref<FishingLocation> location;
    // The title needs both the item's flag and a reward that carries a location. The first such
    // reward decides, even if later ones name other places.
    if (item.metadata && item.metadata->showLocationTitle)
        for (const auto& reward : rewards)
            if (reward->fishingLocation) {
                location = reward->fishingLocation;
                break;
            }
    // Also hides the title when no location was found, which clears the one left by an earlier
    // item.
    locationTitleField->node()->setActive(bool(location));
    if (location) locationTitleField->setText(location->localizedName());
}

void SpecialOfferStoreItemController::updateTimer() {
    // Works out the remaining time afresh from the fixed end on each call, so late or missed pings
    // cause no drift.
    timerField->setText(TimeUtilFormatter::timeRemainingFormat(expirationTime - TimeUtil::gameTimeNow(), true));
}

void SpecialOfferStoreItemController::cleanup() {
    // At shutdown the hub may already be gone, and asking for it then must be avoided. Without an
    // event type, the call covers all of this card's subscriptions.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

void SpecialOfferStoreItemController::onEnable() {
    if (animationAudioPlayer) animationAudioPlayer->enable();
}

void SpecialOfferStoreItemController::onDisable() {
    if (animationAudioPlayer) animationAudioPlayer->disable();
}

} // namespace tidelark
