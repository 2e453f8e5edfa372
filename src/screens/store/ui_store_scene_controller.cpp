/*
 * Runs the store screen, from the arrival of the catalogue to scrolling, location choice and the
 * daily countdown. SetupAsync registers the three fixed sections, restores the chosen locations,
 * subscribes to events and waits for the first catalogue. A non-empty StoreUserItemsUpdatedEvent
 * then replaces `_storeItems`, rebuilds through updateItems and follows a pending link. The
 * remaining sections are created on first use and kept in `storeSectionByEnum`, where links and
 * location changes look them up. DismissAsync hands the chosen locations to the fishing manager
 * for the next opening.
 */
#include "screens/store/ui_store_scene_controller.h"

#include "analytics/analytics_service_api.h"
#include "connection/config/ostrel_config.h"
#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/describe/enums.h"
#include "engine/text/label.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/fishing_game_manager.h"
#include "platform/log.h"
#include "screens/common/navigation.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"
#include "screens/store/location_select_modal_controller.h"
#include "screens/store/season/season_pass_section_controller.h"
#include "screens/store/store_confirm_purchase_controller.h"
#include "screens/store/store_section_controller.h"
#include "screens/store/ui_daily_lure_purchase_modal_controller.h"
#include "screens/store/ui_tackle_box_info.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/fishing/inventory.h"
#include "services/player/gamedata/fish.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/store/store.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "services/progression/seasons/reward_season_service_api.h"
#include "services/progression/store/store_service_api.h"
#include "social/links/deep_link_description.h"
#include "social/links/deep_linking_service.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(UIStoreSceneController, UISimpleSceneController) {
    FIELDS(scrollRect, contentTransform, sectionTemplate, locationSectionTemplate, specialOffersSection,
           dailyLureSection, seasonPassOfferSection);
    FIELDS(currencyTemplate, boostsPackTemplate, boostsTemplate, lureItemTemplate, lurePackTemplate,
           locationRodPackTemplate, locationLurePackTemplate, itemSpecialOfferTemplate);
    NEEDS(analyticsService, fatalMessageManager, fishService, fishingGameManager, gameDataService, lureSchoolService,
          rewardSeasonService, rewardService, storeService, userService);
}
namespace {

/// A made section's node is named after it, for journeys and the tree.
std::string nodeNameOf(StoreSection section) {
    // The section's numeric value is the index, so this order must follow the enum's. A value of
    // 12 or more would read past the end, so a new section needs a name here too.
    constexpr std::string_view names[] = {"DailyLures",   "Rods",       "Lures",        "Boosts",
                                          "Cash",         "Coins",      "Tickets",      "Offers",
                                          "WatchAndEarn", "SeasonPass", "LocationRods", "LocationLures"};
    return "Section" + std::string(names[std::size_t(section)]);
}

bool isLocationSection(StoreSection section) {
    return section == StoreSection::LOCATIONRODS || section == StoreSection::LOCATIONLURES;
}

// Gives an empty string when the user does not have the location or it has no configuration.
std::string localizedLocationName(FishServiceApi& fishService, const Ref<User>& user, const std::string& locationId) {
    const auto location = fishService.getUserLocation(user, locationId);
    return location && location->locationConfig ? location->locationConfig->localizedName() : std::string();
}

} // namespace

Task<> UIStoreSceneController::SetupAsync(Ref<ISetupData> setupData) {
    co_await UISimpleSceneController::SetupAsync(setupData);
    user = userService->getUser();
    // Without cached game data both prefixes stay empty, a case fixUpLocationBasedItems has to
    // check for.
    if (const auto gameData = gameDataService->getCachedGlobalGameData()) {
        locationLurePackRewardIdPrefix = gameData->locationLurePackRewardIdPrefix;
        locationRodPackRewardIdPrefix = gameData->locationRodPackRewardIdPrefix;
    }

    // With the fixed sections registered, section() finds them and showSection reuses them instead
    // of creating copies.
    storeSectionByEnum[StoreSection::SPECIAL_OFFER] = specialOffersSection;
    storeSectionByEnum[StoreSection::VANTOR_PASS] = seasonPassOfferSection;
    storeSectionByEnum[StoreSection::DAILY_LURES] = dailyLureSection;
    showFixedHeaders();

    const auto fishing = fishingGameManager.get();
    const auto& selected = user->inventory->selectedLocationId;
    // A location kept from the last opening wins; an empty one falls back to the location selected
    // in the inventory. The lambda returns a copy, which matters because its argument can be a
    // temporary.
    const auto chosen = [&](const std::string& kept) { return kept.empty() ? selected : kept; };
    selectedLocationForLurePacks = chosen(fishing ? fishing->selectedLocationForLurePacks : "");
    selectedLocationForRodPacks = chosen(fishing ? fishing->selectedLocationForRodPacks : "");
    selectedLocationForSpecialOfferPacks = chosen(fishing ? fishing->selectedLocationForSpecialOfferPacks : "");

    // Clears tiles already under the two fixed sections before catalogue tiles are added.
    specialOffersSection->removeAllChildren();
    dailyLureSection->removeAllChildren();
    eventHub().subscribe<OstrelUpdatedEvent>(this, &UIStoreSceneController::handleOstrelUpdated);
    co_await nextFrame();
    // The screen can be closed during that frame, and a subscription made after that would have no
    // dismissal to end it.
    if (isInvalid()) co_return;
    eventHub().subscribe<StoreUserItemsUpdatedEvent>(this, &UIStoreSceneController::handleStoreItemsUpdated);
    // A store opened before the catalogue is known waits for it.
    while (_storeItems.empty() && !isInvalid()) co_await nextFrame();
}

Task<> UIStoreSceneController::ShowAsync() {
    // The countdown is only driven from here on, once the store is being shown.
    eventHub().subscribe<PeriodicPingEvent>(this, &UIStoreSceneController::updateTimer);
    if (const auto analytics = analyticsService.get())
        analytics->postGeneralEventWithDefaultUser("enter-menu", "MENU", std::string("STORE"));
    return UISimpleSceneController::ShowAsync();
}

Task<> UIStoreSceneController::DismissAsync() {
    // The hub can already be gone when the game shuts down. This one call covers the subscriptions
    // from both SetupAsync and ShowAsync.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
    // Without a manager the choices are not kept, and the next opening starts from the inventory's
    // location.
    if (const auto fishing = fishingGameManager.get()) {
        fishing->selectedLocationForLurePacks = selectedLocationForLurePacks;
        fishing->selectedLocationForRodPacks = selectedLocationForRodPacks;
        fishing->selectedLocationForSpecialOfferPacks = selectedLocationForSpecialOfferPacks;
    }
    return UISimpleSceneController::DismissAsync();
}

void UIStoreSceneController::showFixedHeaders() {
    specialOffersSection->sectionHeader->setText(translate("store.specialOffers"));
    dailyLureSection->sectionHeader->setText(translate("common.daily-lures"));
}

void UIStoreSceneController::localizeText() {
    // The language can change before SetupAsync has set `user` and the sections, which the lines
    // below use.
    if (!HasSetup() || isInvalid()) return;
    showFixedHeaders();
    for (const auto kind : {StoreSection::LOCATIONRODS, StoreSection::LOCATIONLURES})
        if (const auto shown = section(kind))
            shown->node()->getComponent<LocationStoreSectionController>()->onLocationChanged(
                localizedLocationName(*fishService, user, chosenLocationFor(kind)));
    // Headers of created sections and the tiles get their new texts through the rebuild, which
    // needs a catalogue.
    if (!_storeItems.empty()) updateItems();
}

void UIStoreSceneController::handleStoreItemsUpdated(const StoreUserItemsUpdatedEvent& event) {
    // An empty list is ignored: the last catalogue stays on screen, and a set-up still waiting for
    // its first one keeps waiting.
    if (event.storeItems.empty()) return;
    _storeItems = event.storeItems;
    updateItems();
    // Comes after the rebuild, because gotoSection can only scroll to a section that has been
    // created.
    processDeepLink();
}

void UIStoreSceneController::handleOstrelUpdated(const OstrelUpdatedEvent& event) {
    // A missing key or a null entry counts as false, so a setting that disappears from the update
    // switches its limit text back on.
    const auto flag = [&](const std::string& key) {
        const auto* config = findValue(event.unfilteredConfigs, key);
        return config && *config && (*config)->boolVal;
    };
    try {
        // A setting that cannot be read keeps its earlier value. If the first one fails, the
        // second is not read either.
        hideLocationPackIndividualPurchaseLimit = flag("hideLocationPackIndividualPurchaseLimit");
        hideLocationPackGlobalPurchaseLimit = flag("hideLocationPackGlobalPurchaseLimit");
    } catch (const std::exception& error) {
        logWarning("The store ignores a live setting it cannot read: {}", error.what());
    }
}

void UIStoreSceneController::processDeepLink() {
    const auto link = DeepLinkingServiceApi::getDeepLinkDescriptionIfMatch("store");
    if (!link) return;
    // A link without parameters only opens the store; it does not scroll, but it is still cleared
    // below.
    if (!link->parameters.empty()) {
        const auto& where = link->parameters.front();
        gotoSection(where == "coins"  ? StoreSection::COINS
                    : where == "cash" ? StoreSection::PREMIUM
                                      : StoreSection::SPECIAL_OFFER);
    }
    // This method runs after every catalogue update, so a link left in place would scroll the
    // player back each time.
    DeepLinkingServiceApi::clearDeepLinkDescription();
}

// Uses find rather than the index operator, which would insert a null section for every kind asked
// about.
Handle<StoreSectionController> UIStoreSceneController::section(StoreSection kind) const {
    const auto found = storeSectionByEnum.find(kind);
    return found == storeSectionByEnum.end() ? nullptr : found->second;
}

void UIStoreSceneController::gotoSection(StoreSection kind) {
    if (const auto found = section(kind)) gotoSection(found->node());
}

void UIStoreSceneController::gotoSection(const Handle<Node>& target) {
    if (!target || !scrollRect) return;
    // Sections may have been created or resized just before, so positions are brought up to date
    // before they are measured.
    Layout::update();
    // Ends any scrolling still in motion, so it does not work against the glide.
    scrollRect->stopMovement();
    const auto rect = target->getComponent<RectTransform>();
    // The section's middle in the middle of the view, within the content.
    const double middle = scrollRect->offsetOf(*rect) + rect->rect().height / 2;
    // With a view of 800, a section 400 high at 1000 has its middle at 1200 and gives an offset of
    // 800. One at 0 gives 200 - 400 = -200, which is raised to 0. The maximum must not be
    // negative, or the clamp is undefined.
    const double offset = std::clamp(middle - scrollRect->viewLength() / 2, 0.0, scrollRect->maxOffset());
    scrollRect->glideTo(offset, 0.5f).done();
}

// Derives each item's `hidden` from the user's offer for it. `origHidden` is only read, so the
// result can be worked out afresh on each pass.
void UIStoreSceneController::processContextualOfferRelatedItems() {
    const auto now = TimeUtil::now();
    for (const auto& item : _storeItems) {
        const auto* found = user->store ? findValue(user->store->offers, item->storeItemId) : nullptr;
        // Items without an offer for this user, or without metadata, keep their visibility.
        if (!found || !*found || !item->metadata) continue;
        const auto& offer = **found;
        auto& metadata = *item->metadata;
        if (offer.durationInStore) {
            // Reset first, so an item revealed by an earlier pass is hidden again once its time is
            // over.
            metadata.hidden = metadata.origHidden;
            if (metadata.origHidden && offer.isActive() && offer.storeStartTime) {
                const auto end = *offer.storeStartTime + offer.durationInStore->toDuration();
                // An offer started at 12:00 for two hours is shown at 13:30 and expires at 14:00.
                // At exactly 14:00 it is no longer shown.
                if (now < end) {
                    metadata.hidden = false;
                    item->expirationDT = OffsetDateTime{DateTime::utc(end), {}};
                }
            }
        } else if (!metadata.origHidden) {
            // Without a duration, the item is visible exactly while its offer is active. One
            // hidden in the catalogue stays as it is.
            metadata.hidden = !offer.isActive();
        }
    }
}

// Points location-bound bundles at `location` by rewriting their reward ids. The list is const but
// the items are shared, so other holders of the same items see the change.
void UIStoreSceneController::fixUpLocationBasedItems(const std::vector<Ref<StoreItemDefn>>& items,
                                                     const std::string& location) const {
    for (const auto& item : items) {
        if (!item->contextBasedItems || item->contextBasedItems->empty()) continue;
        // Ids added for an earlier location are dropped first; otherwise each change of location
        // would add more packs to the bundle. Other rewards stay.
        std::erase_if(item->rewardIds, [&](const std::string& id) {
            // Every string starts with an empty prefix, so without the empty checks an unknown
            // prefix would erase all the reward ids.
            return (!locationLurePackRewardIdPrefix.empty() && id.starts_with(locationLurePackRewardIdPrefix)) ||
                   (!locationRodPackRewardIdPrefix.empty() && id.starts_with(locationRodPackRewardIdPrefix));
        });
        for (const auto& context : *item->contextBasedItems) {
            const std::string* prefix =
                context.type == StoreItemType::LOCATION_LURE_PACK  ? &locationLurePackRewardIdPrefix
                : context.type == StoreItemType::LOCATION_ROD_PACK ? &locationRodPackRewardIdPrefix
                                                                   : nullptr;
            if (!prefix) continue;
            // With prefix "lures", location "lake" and a bag type named BIG, the id becomes
            // "lures.lake.BIG".
            item->rewardIds.push_back(fmt::format("{}.{}.{}", *prefix, location, enumName(context.bagType)));
            // Replaces any earlier context, so the purchase carries the location the reward ids
            // were just built for.
            item->purchaseContext = makeRef<PurchaseContext>();
            item->purchaseContext->context["selectedLocation"] = location;
        }
    }
}

// Callers check section() first: a second section of the same kind would take over the map entry
// and leave the older node in the content.
Handle<StoreSectionController> UIStoreSceneController::createSection(StoreSection kind, const std::string& header) {
    const bool located = isLocationSection(kind);
    const auto node = instantiate(located ? locationSectionTemplate : sectionTemplate, contentTransform);
    // Shown explicitly, so the copy does not depend on whether the template is hidden.
    node->show();
    node->name = nodeNameOf(kind);
    const auto created = node->getComponent<StoreSectionController>();
    created->sectionHeader->setText(header);
    storeSectionByEnum[kind] = created;
    if (located) {
        const auto location = node->getComponent<LocationStoreSectionController>();
        location->onLocationChanged(localizedLocationName(*fishService, user, chosenLocationFor(kind)));
        // The controller starts as LOCATIONLURES, so a rod section has to be given its own kind.
        location->sectionType = kind;
        location->onLocationChangePressed = {this, [this](StoreSection pressed) { onChangeLocationPressed(pressed); }};
    }
    return created;
}

Handle<StoreSectionController> UIStoreSceneController::showSection(StoreSection kind, const std::string& header,
                                                                   const std::vector<Ref<StoreItemDefn>>& items) {
    auto shown = section(kind);
    // An empty section is hidden, not destroyed, and stays in the map for the next time it has
    // items. The null result tells the caller there is nothing to fill.
    if (items.empty()) {
        if (shown) shown->node()->hide();
        return nullptr;
    }
    // An existing section gets its header again, because the language may have changed since it
    // was created.
    if (!shown) shown = createSection(kind, header);
    else shown->sectionHeader->setText(header);
    shown->node()->show();
    return shown;
}

// Kinds without a location of their own give an empty string.
std::string UIStoreSceneController::chosenLocationFor(StoreSection kind) const {
    switch (kind) {
    case StoreSection::SPECIAL_OFFER: return selectedLocationForSpecialOfferPacks;
    case StoreSection::LOCATIONLURES: return selectedLocationForLurePacks;
    case StoreSection::LOCATIONRODS: return selectedLocationForRodPacks;
    default: return {};
    }
}

void UIStoreSceneController::onChangeLocationPressed(const Ref<StoreItemDefn>& item) {
    onChangeLocationPressed(item->storeItemType == StoreItemType::SPECIAL_OFFER ? StoreSection::SPECIAL_OFFER
                                                                                : StoreSection::RODS);
}

void UIStoreSceneController::onChangeLocationPressed(StoreSection kind) {
    // The flag covers the time while the modal loads, the handle the time after that, so repeated
    // presses do not open a second one.
    if (locationSelectModal || locationSelectOpening) return;
    const char* subtitle = kind == StoreSection::LOCATIONLURES ? "store.chooseLocationLures"
                           : kind == StoreSection::SPECIAL_OFFER || kind == StoreSection::LOCATIONRODS
                               ? "store.chooseLocationRods"
                               : nullptr;
    auto setup = makeRef<LocationSelectModalController::LocationSelectModalSetupData>();
    setup->locationSelectedOverride = chosenLocationFor(kind);
    setup->blurBackground = true;
    setup->Title = translate("location_select.title");
    setup->Subtitle = subtitle ? translate(subtitle) : std::string();
    setup->ShowCloseButton = true;
    setup->sectionType = kind;
    // Set before the call, because openLocationSelect clears it. Set afterwards, it would stay
    // true if the load finished at once, and block every later press.
    locationSelectOpening = true;
    openLocationSelect(setup).done();
}

Task<> UIStoreSceneController::openLocationSelect(Ref<ISetupData> setup) {
    const auto modal =
        co_await SceneUtils::LoadSceneAndSetupAsync<LocationSelectModalController>("ui_modal_locationSelect", setup);
    // Cleared before the checks below, so a load that gave no modal still lets the player try
    // again.
    locationSelectOpening = false;
    if (isInvalid() || !modal) co_return;
    locationSelectModal = modal;
    co_await modal->ShowAsync();
    // Checked again, because the store or the modal can be closed while the modal is being shown.
    if (!isInvalid() && modal)
        modal->onLocationSelected = {
            this, [this](const std::string& id, StoreSection kind) { onLocationSelected(id, kind); }};
}

void UIStoreSceneController::onLocationSelected(const std::string& locationId, StoreSection kind) {
    // A location the user does not have leaves the old choice in place and the modal open for
    // another pick.
    if (!fishService->getUserLocation(user, locationId)) {
        GameUIUtils::showLocationUnavailablePopup(*fishService, locationId);
        return;
    }
    const auto shown = section(kind);
    // Lure and rod sections each keep their own location and update their label at once. Any other
    // case sets the location for special offers.
    if (isLocationSection(kind) && shown) {
        shown->node()->getComponent<LocationStoreSectionController>()->onLocationChanged(
            localizedLocationName(*fishService, user, locationId));
        (kind == StoreSection::LOCATIONLURES ? selectedLocationForLurePacks : selectedLocationForRodPacks) = locationId;
    } else {
        selectedLocationForSpecialOfferPacks = locationId;
    }
    // Runs after the choice is stored, so the rebuild works with the new location.
    updateItems();
    if (locationSelectModal) locationSelectModal->DismissAsync().done();
}

void UIStoreSceneController::updateTimer() {
    // Pings can arrive before an expiry time is known; the label is then left alone.
    if (!dailyTimerExpire || !dailyLureSection) return;
    const auto remaining = *dailyTimerExpire - TimeUtil::now();
    // At zero or below, the label says that new deals are being fetched instead of showing a
    // negative time. With an expiry at 14:00, 13:59 shows one minute left and 14:00 the fetching
    // text.
    dailyLureSection->timerLabel->setText(remaining <= Duration::zero()
                                              ? translate("store.label.fetching-deals")
                                              : TimeUtilFormatter::timeRemainingFormat(remaining, true));
}

// The purchase flow.

} // namespace tidelark
