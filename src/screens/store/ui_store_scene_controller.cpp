#include "screens/store/ui_store_scene_controller.h"

#include "analytics/analytics_service_api.h"
#include "connection/config/ostrel_config.h"
#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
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
#include "screens/rewards/descriptions/ui_reward_utils.h"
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
#include "services/progression/seasons/reward_season_config.h"
#include "services/progression/seasons/reward_season_service_api.h"
#include "services/progression/seasons/reward_season_user_data.h"
#include "services/progression/store/store_service_api.h"
#include "social/links/deep_link_description.h"
#include "social/links/deep_linking_service.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/text/time_util_formatter.h"

#include <fmt/format.h>

namespace tidelark {

DESCRIBE(UIStoreSceneController, UISimpleSceneController) {
    FIELDS(scrollRect, contentTransform, sectionTemplate, locationSectionTemplate, specialOffersSection,
           dailyLureSection, seasonPassOfferSection);
    FIELDS(currencyTemplate, boostsPackTemplate, boostsTemplate, lureItemTemplate, lurePackTemplate,
           locationRodPackTemplate, locationLurePackTemplate, itemSpecialOfferTemplate);
}

namespace {

using Items = std::vector<Ref<StoreItemDefn>>;

Items ofType(const Items& items, std::string_view type, bool evenHidden = false) {
    Items found;
    for (const auto& item : items)
        if (item->storeItemType == type && (evenHidden || !item->metadata || !item->metadata->hidden))
            found.push_back(item);
    return found;
}

Items notExpired(Items items, Instant now) {
    std::erase_if(items,
                  [&](const auto& item) { return item->expirationDT && now >= item->expirationDT->toInstant(); });
    return items;
}

CurrencyPrice firstPrice(const StoreItemDefn& item) {
    return item.costs.empty() ? CurrencyPrice{} : item.costs.front();
}

/// A made section's node is named after it, for journeys and the tree.
std::string nodeNameOf(StoreSection section) {
    constexpr std::string_view names[] = {"DailyLures",   "Rods",       "Lures",        "Boosts",
                                          "Cash",         "Coins",      "Tickets",      "Offers",
                                          "WatchAndEarn", "SeasonPass", "LocationRods", "LocationLures"};
    return "Section" + std::string(names[std::size_t(section)]);
}

bool isLocationSection(StoreSection section) {
    return section == StoreSection::LOCATIONRODS || section == StoreSection::LOCATIONLURES;
}

std::string localizedLocationName(const Ref<User>& user, const std::string& locationId) {
    const auto location = getService<FishServiceApi>()->getUserLocation(user, locationId);
    return location && location->locationConfig ? location->locationConfig->localizedName() : std::string();
}

/// The boost kinds of the pack behind the item's first reward.
std::size_t boostKindsOf(const StoreItemDefn& item) {
    if (item.rewardIds.empty()) return 0;
    const auto reward = getService<RewardServiceApi>()->rewardItemFromRewardId(item.rewardIds.front());
    if (!reward || !reward->packItemsPreview || reward->packItemsPreview->boostPackItems.empty()) return 0;
    return UIRewardUtils::getBoosts(reward->packItemsPreview->boostPackItems.front()->boosts).size();
}

Ref<UIRewardDescription> firstOfType(const RewardDescriptions& descriptions, RewardTypes type) {
    for (const auto& description : descriptions)
        if (description->has(type)) return description;
    return nullptr;
}

} // namespace

Task<> UIStoreSceneController::SetupAsync(Ref<ISetupData> setupData) {
    co_await UISimpleSceneController::SetupAsync(setupData);
    storeService = getService<StoreServiceApi>();
    userService = getService<UserServiceApi>();
    rewardSeasonService = getService<RewardSeasonServiceApi>();
    user = userService->getUser();
    if (const auto gameData = getService<GameDataServiceApi>()->getCachedGlobalGameData()) {
        locationLurePackRewardIdPrefix = gameData->locationLurePackRewardIdPrefix;
        locationRodPackRewardIdPrefix = gameData->locationRodPackRewardIdPrefix;
    }

    storeSectionByEnum[StoreSection::SPECIAL_OFFER] = specialOffersSection;
    storeSectionByEnum[StoreSection::VANTOR_PASS] = seasonPassOfferSection;
    storeSectionByEnum[StoreSection::DAILY_LURES] = dailyLureSection;
    showFixedHeaders();

    const auto fishing = FishingGameManager::instanceValid() ? FishingGameManager::instance() : nullptr;
    const auto& selected = user->inventory->selectedLocationId;
    const auto chosen = [&](const std::string& kept) { return kept.empty() ? selected : kept; };
    selectedLocationForLurePacks = chosen(fishing ? fishing->selectedLocationForLurePacks : "");
    selectedLocationForRodPacks = chosen(fishing ? fishing->selectedLocationForRodPacks : "");
    selectedLocationForSpecialOfferPacks = chosen(fishing ? fishing->selectedLocationForSpecialOfferPacks : "");

    specialOffersSection->removeAllChildren();
    dailyLureSection->removeAllChildren();
    eventHub().subscribe<OstrelUpdatedEvent>(this, &UIStoreSceneController::handleOstrelUpdated);
    co_await nextFrame();
    if (isInvalid()) co_return;
    eventHub().subscribe<StoreUserItemsUpdatedEvent>(this, &UIStoreSceneController::handleStoreItemsUpdated);
    // A store opened before the catalogue is known waits for it.
    while (_storeItems.empty() && !isInvalid()) co_await nextFrame();
}

Task<> UIStoreSceneController::ShowAsync() {
    eventHub().subscribe<PeriodicPingEvent>(this, &UIStoreSceneController::updateTimer);
    if (const auto analytics = ServiceLocator::safeGetService<AnalyticsServiceApi>())
        analytics->postGeneralEventWithDefaultUser("enter-menu", "MENU", std::string("STORE"));
    return UISimpleSceneController::ShowAsync();
}

Task<> UIStoreSceneController::DismissAsync() {
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
    if (FishingGameManager::instanceValid()) {
        const auto fishing = FishingGameManager::instance();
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
    if (!HasSetup() || isInvalid()) return;
    showFixedHeaders();
    for (const auto kind : {StoreSection::LOCATIONRODS, StoreSection::LOCATIONLURES})
        if (const auto shown = section(kind))
            shown->node()->getComponent<LocationStoreSectionController>()->onLocationChanged(
                localizedLocationName(user, chosenLocationFor(kind)));
    if (!_storeItems.empty()) updateItems();
}

void UIStoreSceneController::handleStoreItemsUpdated(const StoreUserItemsUpdatedEvent& event) {
    if (event.storeItems.empty()) return;
    _storeItems = event.storeItems;
    updateItems();
    processDeepLink();
}

void UIStoreSceneController::handleOstrelUpdated(const OstrelUpdatedEvent& event) {
    const auto flag = [&](const std::string& key) {
        const auto* config = findValue(event.unfilteredConfigs, key);
        return config && *config && (*config)->boolVal;
    };
    try {
        hideLocationPackIndividualPurchaseLimit = flag("hideLocationPackIndividualPurchaseLimit");
        hideLocationPackGlobalPurchaseLimit = flag("hideLocationPackGlobalPurchaseLimit");
    } catch (const std::exception& error) {
        logWarning("The store ignores a live setting it cannot read: {}", error.what());
    }
}

void UIStoreSceneController::processDeepLink() {
    const auto link = DeepLinkingServiceApi::getDeepLinkDescriptionIfMatch("store");
    if (!link) return;
    if (!link->parameters.empty()) {
        const auto& where = link->parameters.front();
        gotoSection(where == "coins"  ? StoreSection::COINS
                    : where == "cash" ? StoreSection::PREMIUM
                                      : StoreSection::SPECIAL_OFFER);
    }
    DeepLinkingServiceApi::clearDeepLinkDescription();
}

Handle<StoreSectionController> UIStoreSceneController::section(StoreSection kind) const {
    const auto found = storeSectionByEnum.find(kind);
    return found == storeSectionByEnum.end() ? nullptr : found->second;
}

void UIStoreSceneController::gotoSection(StoreSection kind) {
    if (const auto found = section(kind)) gotoSection(found->node());
}

void UIStoreSceneController::gotoSection(const Handle<Node>& target) {
    if (!target || !scrollRect) return;
    Layout::update();
    scrollRect->stopMovement();
    const auto rect = target->getComponent<RectTransform>();
    // The section's middle in the middle of the view, within the content.
    const double middle = scrollRect->offsetOf(*rect) + rect->rect().height / 2;
    const double offset = std::clamp(middle - scrollRect->viewLength() / 2, 0.0, scrollRect->maxOffset());
    scrollRect->glideTo(offset, 0.5f).done();
}

void UIStoreSceneController::processContextualOfferRelatedItems() {
    const auto now = TimeUtil::now();
    for (const auto& item : _storeItems) {
        const auto* found = user->store ? findValue(user->store->offers, item->storeItemId) : nullptr;
        if (!found || !*found || !item->metadata) continue;
        const auto& offer = **found;
        auto& metadata = *item->metadata;
        if (offer.durationInStore) {
            metadata.hidden = metadata.origHidden;
            if (metadata.origHidden && offer.isActive() && offer.storeStartTime) {
                const auto end = *offer.storeStartTime + offer.durationInStore->toDuration();
                if (now < end) {
                    metadata.hidden = false;
                    item->expirationDT = OffsetDateTime{DateTime::utc(end), {}};
                }
            }
        } else if (!metadata.origHidden) {
            metadata.hidden = !offer.isActive();
        }
    }
}

void UIStoreSceneController::fixUpLocationBasedItems(const Items& items, const std::string& location) const {
    for (const auto& item : items) {
        if (!item->contextBasedItems || item->contextBasedItems->empty()) continue;
        std::erase_if(item->rewardIds, [&](const std::string& id) {
            return (!locationLurePackRewardIdPrefix.empty() && id.starts_with(locationLurePackRewardIdPrefix)) ||
                   (!locationRodPackRewardIdPrefix.empty() && id.starts_with(locationRodPackRewardIdPrefix));
        });
        for (const auto& context : *item->contextBasedItems) {
            const std::string* prefix =
                context.type == StoreItemType::LOCATION_LURE_PACK  ? &locationLurePackRewardIdPrefix
                : context.type == StoreItemType::LOCATION_ROD_PACK ? &locationRodPackRewardIdPrefix
                                                                   : nullptr;
            if (!prefix) continue;
            item->rewardIds.push_back(fmt::format("{}.{}.{}", *prefix, location, enumName(context.bagType)));
            item->purchaseContext = makeRef<PurchaseContext>();
            item->purchaseContext->context["selectedLocation"] = location;
        }
    }
}

Handle<StoreSectionController> UIStoreSceneController::createSection(StoreSection kind, const std::string& header) {
    const bool located = isLocationSection(kind);
    const auto node = instantiate(located ? locationSectionTemplate : sectionTemplate, contentTransform);
    node->show();
    node->name = nodeNameOf(kind);
    const auto created = node->getComponent<StoreSectionController>();
    created->sectionHeader->setText(header);
    storeSectionByEnum[kind] = created;
    if (located) {
        const auto location = node->getComponent<LocationStoreSectionController>();
        location->onLocationChanged(localizedLocationName(user, chosenLocationFor(kind)));
        location->sectionType = kind;
        location->onLocationChangePressed = {this, [this](StoreSection pressed) { onChangeLocationPressed(pressed); }};
    }
    return created;
}

Handle<StoreSectionController> UIStoreSceneController::showSection(StoreSection kind, const std::string& header,
                                                                   const Items& items) {
    auto shown = section(kind);
    if (items.empty()) {
        if (shown) shown->node()->hide();
        return nullptr;
    }
    if (!shown) shown = createSection(kind, header);
    else shown->sectionHeader->setText(header);
    shown->node()->show();
    return shown;
}

void UIStoreSceneController::updateItems() {
    if (isInvalid()) return;
    processContextualOfferRelatedItems();
    const double offset = scrollRect ? scrollRect->offset() : 0;
    dailyTimerExpire.reset();
    const auto now = TimeUtil::now();

    auto offers = notExpired(ofType(_storeItems, StoreItemType::SPECIAL_OFFER), now);
    if (offers.empty()) {
        specialOffersSection->node()->hide();
    } else {
        specialOffersSection->node()->show();
        fixUpLocationBasedItems(offers, selectedLocationForSpecialOfferPacks);
        addItemsToSection(*specialOffersSection, itemSpecialOfferTemplate, offers);
    }

    const auto entry = user->rewardSeason ? user->rewardSeason->activeEntry : nullptr;
    rewardSeasonItems.clear();
    if (entry && !entry->boughtSeasonPass && entry->config) {
        if (const auto pass = storeService->getItemDefn(entry->config->passPriceStoreItemId))
            rewardSeasonItems.push_back(pass);
        const auto bundle = storeService->getItemDefn(entry->config->passPriceBonusStoreItemId);
        if (bundle && rewardSeasonService->isEligibleForBundlePurchase()) rewardSeasonItems.push_back(bundle);
    }
    if (rewardSeasonItems.empty()) {
        seasonPassOfferSection->node()->hide();
    } else {
        seasonPassOfferSection->node()->show();
        seasonPassOfferSection->getComponent<SeasonPassSectionController>()->setData(entry);
        seasonPassOfferSection->sectionHeader->setText(translate("store.seasonPass"));
    }

    const auto daily = ofType(_storeItems, StoreItemType::DAILY_LURE, /*evenHidden=*/true);
    if (daily.empty()) {
        dailyLureSection->node()->hide();
    } else {
        if (daily.front()->expirationDT) dailyTimerExpire = daily.front()->expirationDT->toInstant();
        dailyLureSection->node()->show();
        dailyLureSection->timerLabel->node()->show();
        addItemsToSection(*dailyLureSection, lureItemTemplate, daily);
        updateTimer();
    }

    if (const auto rods = showSection(StoreSection::RODS, translate("common.daily-rods"),
                                      ofType(_storeItems, StoreItemType::ROD_PACK)))
        addItemsToSection(*rods, locationRodPackTemplate, ofType(_storeItems, StoreItemType::ROD_PACK));

    const bool locationsLocked = getService<LureSchoolServiceApi>()->isLocked(LureSchoolUnlock::StoreLocationBoxes);
    const auto locationPacks = [&](StoreSection kind, const char* header, std::string_view type,
                                   const std::string& location, const Handle<Node>& tile) {
        auto items = notExpired(ofType(_storeItems, type), now);
        if (locationsLocked) items.clear();
        const auto shown = showSection(kind, translate(header), items);
        if (!shown) return;
        updateLocationPackItems(*shown->node()->getComponent<LocationStoreSectionController>(), items);
        fixUpLocationBasedItems(items, location);
        addItemsToSection(*shown, tile, items);
    };
    locationPacks(StoreSection::LOCATIONRODS, "store.locationRods", StoreItemType::LOCATION_ROD_PACK,
                  selectedLocationForRodPacks, locationRodPackTemplate);

    if (const auto lures = showSection(StoreSection::LURES, translate("store.section.lurePacks"),
                                       ofType(_storeItems, StoreItemType::LURE_PACK)))
        addItemsToSection(*lures, lurePackTemplate, ofType(_storeItems, StoreItemType::LURE_PACK));

    locationPacks(StoreSection::LOCATIONLURES, "store.locationLures", StoreItemType::LOCATION_LURE_PACK,
                  selectedLocationForLurePacks, locationLurePackTemplate);

    const auto boosts = ofType(_storeItems, StoreItemType::BOOST_PACK);
    if (const auto shown = showSection(StoreSection::BOOSTS, translate("common.boosts"), boosts)) {
        Items packs, singles;
        for (const auto& item : boosts) (boostKindsOf(*item) > 1 ? packs : singles).push_back(item);
        addItemsToSection(*shown, boostsPackTemplate, packs);
        addItemsToSection(*shown, boostsTemplate, singles);
    }

    const auto cash = ofType(_storeItems, StoreItemType::PREMIUM_PACK);
    if (const auto shown =
            showSection(StoreSection::PREMIUM, GameUIUtils::getLocalizedCurrencyName(CurrencyType::Premium), cash))
        addItemsToSection(*shown, currencyTemplate, cash);
    const auto coins = ofType(_storeItems, StoreItemType::VIRTUAL_PACK);
    if (const auto shown =
            showSection(StoreSection::COINS, GameUIUtils::getLocalizedCurrencyName(CurrencyType::Virtual), coins))
        addItemsToSection(*shown, currencyTemplate, coins);

    // A rebuild leaves the player's view where it was.
    Layout::update();
    if (scrollRect) {
        scrollRect->stopMovement();
        scrollRect->setOffset(std::min(offset, scrollRect->maxOffset()));
    }
}

void UIStoreSceneController::updateLocationPackItems(LocationStoreSectionController& located,
                                                     const Items& items) const {
    const auto first = as<ResettableLimitStoreItemDefn>(items.front());
    if (!first) {
        located.enablePurchaseLimitText(false);
        located.enableLimitResetTimerText(false);
        located.enableExpirationTimerText(false);
        return;
    }
    const auto& store = *user->store;
    if (hideLocationPackGlobalPurchaseLimit || first->tagPurchaseLimit < 1) {
        located.enablePurchaseLimitText(false);
    } else {
        const auto* purchased = findValue(store.tagItemsPurchased, first->tag);
        located.initTagPurchaseLimit(first->tagPurchaseLimit, purchased ? *purchased : 0);
    }
    const auto* reset = first->tag.empty() ? nullptr : findValue(store.tagItemLimitResetTimes, first->tag);
    if (hideLocationPackGlobalPurchaseLimit || hideLocationPackIndividualPurchaseLimit || !reset)
        located.enableLimitResetTimerText(false);
    else located.initTagPurchaseLimitResetTimer(*reset);
    if (first->expirationDT) located.initExpirationTimer(*first->expirationDT);
    else located.enableExpirationTimerText(false);
}

void UIStoreSceneController::addItemsToSection(StoreSectionController& target, const Handle<Node>& tileTemplate,
                                               const Items& items) {
    Handle<StoreSectionItems> tiles;
    for (const auto& component : target.node()->components())
        if (const auto set = as<StoreSectionItems>(component); set && set->template_ == tileTemplate) tiles = set;
    if (!tiles) {
        tiles = target.node()->addComponent<StoreSectionItems>();
        tiles->container = target.gridRect;
        tiles->template_ = tileTemplate;
        tiles->init();
    }
    std::vector<Ref<StoreItemData>> data;
    for (const auto& item : items) {
        auto entry = makeRef<StoreItemData>(item);
        entry->buyAction = buyActionFor(*item);
        entry->locationChangePressed = {
            this, [this](const Ref<StoreItemDefn>& pressed) { onChangeLocationPressed(pressed); }};
        if (item->storeItemType == StoreItemType::LOCATION_ROD_PACK ||
            item->storeItemType == StoreItemType::LOCATION_LURE_PACK)
            entry->hidePurchaseLimit = hideLocationPackIndividualPurchaseLimit;
        data.push_back(std::move(entry));
    }
    tiles->setData(std::move(data));
}

UIStoreSceneController::BuyAction UIStoreSceneController::buyActionFor(const StoreItemDefn& item) {
    const auto& type = item.storeItemType;
    using Origin = const Handle<RectTransform>&;
    using Item = const Ref<StoreItemDefn>&;
    if (type == StoreItemType::SPECIAL_OFFER || type == StoreItemType::PREMIUM_PACK) {
        const bool currencyOnly = type == StoreItemType::PREMIUM_PACK;
        return {this, [this, currencyOnly](Item pressed, Origin origin) {
                    doPurchase(firstPrice(*pressed), pressed, currencyOnly, origin).done();
                }};
    }
    if (type == StoreItemType::BOOST_PACK)
        return {this, [this](Item pressed, Origin origin) { determineActionForBoostPress(pressed, origin); }};
    if (type == StoreItemType::LURE_PACK || type == StoreItemType::ROD_PACK ||
        type == StoreItemType::LOCATION_LURE_PACK || type == StoreItemType::LOCATION_ROD_PACK)
        return {this, [this](Item pressed, Origin origin) { showInfoModal(pressed, origin); }};
    if (type == StoreItemType::DAILY_LURE)
        return {this, [this](Item pressed, Origin origin) { showBuyDailyLureModal(pressed, origin); }};
    return {this, [this](Item pressed, Origin) { confirmPurchaseItem(firstPrice(*pressed), pressed); }};
}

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
    locationSelectOpening = true;
    openLocationSelect(setup).done();
}

Task<> UIStoreSceneController::openLocationSelect(Ref<ISetupData> setup) {
    const auto modal =
        co_await SceneUtils::LoadSceneAndSetupAsync<LocationSelectModalController>("ui_modal_locationSelect", setup);
    locationSelectOpening = false;
    if (isInvalid() || !modal) co_return;
    locationSelectModal = modal;
    co_await modal->ShowAsync();
    if (!isInvalid() && modal)
        modal->onLocationSelected = {
            this, [this](const std::string& id, StoreSection kind) { onLocationSelected(id, kind); }};
}

void UIStoreSceneController::onLocationSelected(const std::string& locationId, StoreSection kind) {
    if (!getService<FishServiceApi>()->getUserLocation(user, locationId)) {
        GameUIUtils::showLocationUnavailablePopup(locationId);
        return;
    }
    const auto shown = section(kind);
    if (isLocationSection(kind) && shown) {
        shown->node()->getComponent<LocationStoreSectionController>()->onLocationChanged(
            localizedLocationName(user, locationId));
        (kind == StoreSection::LOCATIONLURES ? selectedLocationForLurePacks : selectedLocationForRodPacks) = locationId;
    } else {
        selectedLocationForSpecialOfferPacks = locationId;
    }
    updateItems();
    if (locationSelectModal) locationSelectModal->DismissAsync().done();
}

void UIStoreSceneController::updateTimer() {
    if (!dailyTimerExpire || !dailyLureSection) return;
    const auto remaining = *dailyTimerExpire - TimeUtil::now();
    dailyLureSection->timerLabel->setText(remaining <= Duration::zero()
                                              ? translate("store.label.fetching-deals")
                                              : TimeUtilFormatter::timeRemainingFormat(remaining, true));
}

// The purchase flow.

void UIStoreSceneController::confirmPurchaseItem(const CurrencyPrice& price, const Ref<StoreItemDefn>& item) {
    SceneUtils::LoadSceneAsyncAndShow<StoreConfirmPurchaseController>("ui_modal_store_purchase_singleItem",
                                                                      getConfirmData(price, item))
        .done();
}

Ref<StoreConfirmPurchaseSetupData> UIStoreSceneController::getConfirmData(const CurrencyPrice& price,
                                                                          const Ref<StoreItemDefn>& item) {
    auto data = makeRef<StoreConfirmPurchaseSetupData>();
    data->currency = price;
    data->storeItemDefn = item;
    data->doPurchaseAction = {
        this, [this](CurrencyPrice paid, Ref<StoreItemDefn> bought, bool currencyOnly, Handle<RectTransform> origin) {
            return doPurchase(paid, std::move(bought), currencyOnly, std::move(origin));
        }};
    return data;
}

void UIStoreSceneController::showBuyDailyLureModal(const Ref<StoreItemDefn>& item, const Handle<RectTransform>&) {
    const auto daily = as<DailyLureStoreItemDefn>(item);
    if (!daily) return;
    SceneUtils::LoadSceneAsyncAndShow<UIDailyLurePurchaseModalController>(
        "ui_modal_dailyLures_purchase", makeRef<UIDailyLurePurchaseModalController::LoadData>(daily))
        .done();
}

void UIStoreSceneController::determineActionForBoostPress(const Ref<StoreItemDefn>& item,
                                                          const Handle<RectTransform>& origin) {
    const auto boosts = firstOfType(UIRewardUtils::getRewardDescriptions(item->rewardIds), RewardTypes::BOOSTS);
    if (boosts && UIRewardUtils::getBoosts(boosts->boosts).size() > 1) showInfoModal(item, origin);
    else confirmPurchaseItem(firstPrice(*item), item);
}

void UIStoreSceneController::showInfoModal(const Ref<StoreItemDefn>& item, const Handle<RectTransform>&) {
    const auto descriptions = UIRewardUtils::getRewardDescriptions(item->rewardIds);
    const auto& type = item->storeItemType;
    const auto primaryType = type == StoreItemType::BOOST_PACK ? std::optional(RewardTypes::BOOSTS)
                             : type == StoreItemType::LURE_PACK || type == StoreItemType::LOCATION_LURE_PACK
                                 ? std::optional(RewardTypes::LURE_PACKS)
                             : type == StoreItemType::ROD_PACK || type == StoreItemType::LOCATION_ROD_PACK
                                 ? std::optional(RewardTypes::RODS_PACKS)
                                 : std::nullopt;
    const auto primary = primaryType ? firstOfType(descriptions, *primaryType) : nullptr;
    if (!primary) return logWarning("The store has nothing to show of {}", item->storeItemId);
    for (const auto& other : descriptions)
        if (other != primary) UIRewardUtils::mergeDescriptions(primary, other);
    auto info = makeRef<TackleBoxInfoSetupData>();
    info->rewardDescription = primary;
    info->confirmPurchaseData = getConfirmData(firstPrice(*item), item);
    navigation().showTackleBoxInfo(info);
}

Task<> UIStoreSceneController::doPurchase(CurrencyPrice price, Ref<StoreItemDefn> item, bool displayCurrencyEffectOnly,
                                          Handle<RectTransform> effectOrigin) {
    const Promise<> wait;
    auto options = makeRef<MultiRewardClaimer::Options>();
    options->onCurrencyEffectCompleteAction = {noOwner, [wait] { wait.tryResolve(); }};
    options->displayCurrencyEffectOnly = displayCurrencyEffectOnly;
    options->currencyEffectOriginCoins = effectOrigin;
    options->currencyEffectOriginCash = effectOrigin;
    options->awaitOnCurrencyEffect = true;
    multiReawrdClaimerOptions = options;
    purchaseCompletionSource = wait;
    try {
        co_await UIInsufficientFundsController::attemptPurchase(
            price, {this, [this, price, item] { return purchaseNow(price, item); }});
    } catch (...) {
        wait.tryResolve();
    }
    co_await wait;
}

Task<> UIStoreSceneController::purchaseNow(CurrencyPrice price, Ref<StoreItemDefn> item) {
    purchaseItem(price, item).done();
    return Task<>::resolved();
}

Task<> UIStoreSceneController::purchaseItem(CurrencyPrice price, Ref<StoreItemDefn> item) {
    InputLock lock(purchaseLockKey, BusyIndicator::Allowed);
    applyPurchaseContext(item);
    const auto self = Handle<UIStoreSceneController>(this);
    try {
        const auto receipt = co_await storeService->purchaseItem(item, price.currency, price.price, "shop");
        lock.release();
        if (self) finishWithRewardedItem(item, receipt->rewardedItems);
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        lock.release();
        showError(Error::current());
    }
}

void UIStoreSceneController::applyPurchaseContext(const Ref<StoreItemDefn>& item) const {
    std::string location;
    if (item->storeItemType == StoreItemType::LOCATION_LURE_PACK) location = selectedLocationForLurePacks;
    else if (item->storeItemType == StoreItemType::LOCATION_ROD_PACK) location = selectedLocationForRodPacks;
    else if (item->contextBasedItems) location = selectedLocationForSpecialOfferPacks;
    else return;
    item->purchaseContext = makeRef<PurchaseContext>();
    item->purchaseContext->context["selectedLocation"] = location;
}

void UIStoreSceneController::finishWithRewardedItem(const Ref<StoreItemDefn>& item,
                                                    const std::vector<Ref<RewardedItem>>& rewardedItems) {
    const auto previews = UIRewardUtils::getRewardDescriptionsForStoreItems(item, true);
    auto granted = UIRewardUtils::decorateRewardedDescriptionsWithPreviewInfo(previews, rewardedItems);
    makeRef<MultiRewardClaimer>(std::move(granted))->run(multiReawrdClaimerOptions).done();
}

void UIStoreSceneController::showError(const Error& exception) {
    if (FatalMessageManager::instanceValid() && FatalMessageManager::instance()->isCurrentlyHandlingError()) return;
    const auto* refusal = exception.as<StoreException>();
    const auto cause = refusal ? refusal->cause().message() : std::string();
    std::string title = "store.transaction-cancelled-default-title";
    std::string body = "store.transaction-cancelled-purchase-incomplete-body";
    if (refusal && cause == "UNABLE_TO_FULFILL") {
        title = "store.transaction-cancelled-notfull-title";
        body = "store.transaction-cancelled-notfull-body";
    } else if (refusal && cause == "INVALID_ITEM") {
        title = "store.transaction-cancelled-not-avail-title";
        body = "store.transaction-cancelled-not-avail-body";
    } else if (refusal && refusal->errorCode == StoreException::ErrorCode::PURCHASES_NOT_AVAILABLE) {
        body = "store.transaction-cancelled-purchase-not-avail-body";
    }
    GenericPopup::show(translate(title), translate(body)).done();
}

} // namespace tidelark
