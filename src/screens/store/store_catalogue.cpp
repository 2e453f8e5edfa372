// Which items each section of the store shows, and what a press on one of them does.
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/text/label.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/fishing_game_manager.h"
#include "screens/common/navigation.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"
#include "screens/store/season/season_pass_section_controller.h"
#include "screens/store/store_confirm_purchase_controller.h"
#include "screens/store/store_purchase.h"
#include "screens/store/store_section_controller.h"
#include "screens/store/ui_daily_lure_purchase_modal_controller.h"
#include "screens/store/ui_store_scene_controller.h"
#include "screens/store/ui_tackle_box_info.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/store/store.h"
#include "services/player/user.h"
#include "services/progression/rewards/reward_service_api.h"
#include "services/progression/seasons/reward_season_config.h"
#include "services/progression/seasons/reward_season_service_api.h"
#include "services/progression/seasons/reward_season_user_data.h"
#include "services/progression/store/store_service_api.h"

namespace tidelark {

namespace {

using Items = std::vector<Ref<StoreItemDefn>>;

// Keeps the order of the input. Items without metadata count as visible; evenHidden lets hidden
// ones through as well.
Items ofType(const Items& items, std::string_view type, bool evenHidden = false) {
    Items found;
    for (const auto& item : items)
        if (item->storeItemType == type && (evenHidden || !item->metadata || !item->metadata->hidden))
            found.push_back(item);
    return found;
}

// Takes the list by value, so the caller's own list stays whole. An item is dropped at the very
// moment of its expiry, because the test is "now or later"; items without a date stay.
Items notExpired(Items items, Instant now) {
    std::erase_if(items,
                  [&](const auto& item) { return item->expirationDT && now >= item->expirationDT->toInstant(); });
    return items;
}

/// The boost kinds of the pack behind the item's first reward.
std::size_t boostKindsOf(RewardServiceApi& rewards, const StoreItemDefn& item) {
    // Each missing link on the way to the boosts gives 0, and the caller sorts 0 together with
    // single boosts.
    if (item.rewardIds.empty()) return 0;
    const auto reward = rewards.rewardItemFromRewardId(item.rewardIds.front());
    if (!reward || !reward->packItemsPreview || reward->packItemsPreview->boostPackItems.empty()) return 0;
    // Only the first boost pack in the preview is counted.
    return UIRewardUtils::getBoosts(reward->packItemsPreview->boostPackItems.front()->boosts).size();
}

} // namespace

// Rebuilds the whole store page from _storeItems, section by section. It is written to be
// repeated: sections that were hidden can come back, tile sets are reused, and the scroll position
// is restored at the end.
void UIStoreSceneController::updateItems() {
    if (isInvalid()) return;
    // Runs before any section reads _storeItems, so that the filters below see its outcome.
    processContextualOfferRelatedItems();
    // Read before the rebuild, since showing and hiding sections changes the height of the
    // content.
    const double offset = scrollRect ? scrollRect->offset() : 0;
    // Cleared first, so that a rebuild without a daily lure does not leave the old end time
    // behind.
    dailyTimerExpire.reset();
    // Taken once, so all sections judge expiry by the same moment.
    const auto now = TimeUtil::now();

    auto offers = notExpired(ofType(_storeItems, StoreItemType::SPECIAL_OFFER), now);
    if (offers.empty()) {
        specialOffersSection->node()->hide();
    } else {
        specialOffersSection->node()->show();
        // Runs before the tiles are made, so they are built from the list as it stands after the
        // chosen location has been applied.
        fixUpLocationBasedItems(offers, selectedLocationForSpecialOfferPacks);
        addItemsToSection(*specialOffersSection, itemSpecialOfferTemplate, offers);
    }

    const auto entry = user->rewardSeason ? user->rewardSeason->activeEntry : nullptr;
    // Refilled on each rebuild; without this, the pass would be added again every time.
    rewardSeasonItems.clear();
    // A pass is offered only while a season is active, has its config and has not been bought by
    // the player.
    if (entry && !entry->boughtSeasonPass && entry->config) {
        if (const auto pass = storeService->getItemDefn(entry->config->passPriceStoreItemId))
            rewardSeasonItems.push_back(pass);
        const auto bundle = storeService->getItemDefn(entry->config->passPriceBonusStoreItemId);
        // The bundle needs both a catalogue entry and the player's eligibility, so the plain pass
        // can be offered alone.
        if (bundle && rewardSeasonService->isEligibleForBundlePurchase()) rewardSeasonItems.push_back(bundle);
    }
    // In this method the list only decides whether the section is seen. The section itself is
    // filled from the season entry.
    if (rewardSeasonItems.empty()) {
        seasonPassOfferSection->node()->hide();
    } else {
        seasonPassOfferSection->node()->show();
        seasonPassOfferSection->getComponent<SeasonPassSectionController>()->setData(entry);
        seasonPassOfferSection->sectionHeader->setText(translate("store.seasonPass"));
    }

    // Daily lures are shown even when their metadata marks them as hidden, unlike the other types
    // here.
    const auto daily = ofType(_storeItems, StoreItemType::DAILY_LURE, /*evenHidden=*/true);
    if (daily.empty()) {
        dailyLureSection->node()->hide();
    } else {
        // The first item's expiry stands for the whole section, as there is one timer label for
        // all daily lures.
        if (daily.front()->expirationDT) dailyTimerExpire = daily.front()->expirationDT->toInstant();
        dailyLureSection->node()->show();
        dailyLureSection->timerLabel->node()->show();
        addItemsToSection(*dailyLureSection, lureItemTemplate, daily);
        // Comes after dailyTimerExpire is set and the label is shown, so the label does not open
        // with an old time.
        updateTimer();
    }

    // The same filtered list is used twice: first to decide on the section, then to fill it. Both
    // calls need the same type, or a shown section could get the wrong tiles.
    if (const auto rods = showSection(StoreSection::RODS, translate("common.daily-rods"),
                                      ofType(_storeItems, StoreItemType::ROD_PACK)))
        addItemsToSection(*rods, locationRodPackTemplate, ofType(_storeItems, StoreItemType::ROD_PACK));

    const bool locationsLocked = lureSchoolService->isLocked(LureSchoolUnlock::StoreLocationBoxes);
    // Shared by the rod and lure packs tied to a location, which differ in section, header, item
    // type, chosen location and tile.
    const auto locationPacks = [&](StoreSection kind, const char* header, std::string_view type,
                                   const std::string& location, const Handle<Node>& tile) {
        auto items = notExpired(ofType(_storeItems, type), now);
        // A lock empties the list instead of returning early, so showSection still runs and can
        // deal with a section that was visible before.
        if (locationsLocked) items.clear();
        const auto shown = showSection(kind, translate(header), items);
        if (!shown) return;
        // The section header gets its limits and timers from the unadjusted list; the chosen
        // location is applied only afterwards, for the tiles.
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
        // Sorts by the number of boost kinds: an item with 2 kinds becomes a pack tile, one with 1
        // or 0 a single tile.
        for (const auto& item : boosts) (boostKindsOf(*rewardService, *item) > 1 ? packs : singles).push_back(item);
        // Both calls fill the same section. They do not overwrite each other, because
        // addItemsToSection keeps one tile set per template. An empty list is passed on too, so
        // the set for that template does not keep the tiles of an earlier rebuild.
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
        // Ends any movement still under way, which would otherwise carry the view away from the
        // restored place.
        scrollRect->stopMovement();
        // Limits the offset because the page may have become shorter: an old offset of 900 with a
        // new maximum of 600 gives 600. The maximum is right only after the layout update above.
        scrollRect->setOffset(std::min(offset, scrollRect->maxOffset()));
    }
}

// Sets the limit and timer texts of a location section from its first item alone, so the items of
// a section are taken to share their tag and expiry. The list must not be empty, because front()
// is read without a check.
void UIStoreSceneController::updateLocationPackItems(LocationStoreSectionController& located,
                                                     const Items& items) const {
    // Only items with a resettable limit have a tag. For any other kind all three texts are
    // switched off, so none stays from an earlier rebuild.
    const auto first = as<ResettableLimitStoreItemDefn>(items.front());
    if (!first) {
        located.enablePurchaseLimitText(false);
        located.enableLimitResetTimerText(false);
        located.enableExpirationTimerText(false);
        return;
    }
    const auto& store = *user->store;
    // A tag limit below 1 means there is no limit to show.
    if (hideLocationPackGlobalPurchaseLimit || first->tagPurchaseLimit < 1) {
        located.enablePurchaseLimitText(false);
    } else {
        const auto* purchased = findValue(store.tagItemsPurchased, first->tag);
        // A tag with no entry has not been bought yet and counts as 0.
        located.initTagPurchaseLimit(first->tagPurchaseLimit, purchased ? *purchased : 0);
    }
    const auto* reset = first->tag.empty() ? nullptr : findValue(store.tagItemLimitResetTimes, first->tag);
    // The reset time appears only if neither kind of limit is hidden and the store data holds a
    // time for this tag.
    if (hideLocationPackGlobalPurchaseLimit || hideLocationPackIndividualPurchaseLimit || !reset)
        located.enableLimitResetTimerText(false);
    else located.initTagPurchaseLimitResetTimer(*reset);
    if (first->expirationDT) located.initExpirationTimer(*first->expirationDT);
    else located.enableExpirationTimerText(false);
}

// Puts items into a section through a tile set that belongs to one template. The first call for a
// template creates the set, and later calls only give it new data.
void UIStoreSceneController::addItemsToSection(StoreSectionController& target, const Handle<Node>& tileTemplate,
                                               const Items& items) {
    Handle<StoreSectionItems> tiles;
    for (const auto& component : target.node()->components())
        if (const auto set = as<StoreSectionItems>(component); set && set->template_ == tileTemplate) tiles = set;
    if (!tiles) {
        tiles = target.node()->addComponent<StoreSectionItems>();
        // The container and the template have to be in place before init, and init runs once per
        // set.
        tiles->container = target.gridRect;
        tiles->template_ = tileTemplate;
        tiles->init();
    }
    std::vector<Ref<StoreItemData>> data;
    for (const auto& item : items) {
        auto entry = makeRef<StoreItemData>(item);
        // The action depends on the item's type and is chosen here, so tiles need not know what a
        // press does.
        entry->buyAction = buyActionFor(*item);
        // Bound to this controller, and handed the pressed item at the time of the press.
        entry->locationChangePressed = {
            this, [this](const Ref<StoreItemDefn>& pressed) { onChangeLocationPressed(pressed); }};
        // Only location packs have a per-item limit that can be hidden; for other types the field
        // keeps its default.
        if (item->storeItemType == StoreItemType::LOCATION_ROD_PACK ||
            item->storeItemType == StoreItemType::LOCATION_LURE_PACK)
            entry->hidePurchaseLimit = hideLocationPackIndividualPurchaseLimit;
        data.push_back(std::move(entry));
    }
    tiles->setData(std::move(data));
}

// Maps an item type to what a press does: buy at once, open a dialog with details, or ask for
// confirmation. The order of the tests does not matter, as each type is named at most once.
UIStoreSceneController::BuyAction UIStoreSceneController::buyActionFor(const StoreItemDefn& item) {
    const auto& type = item.storeItemType;
    using Origin = const Handle<RectTransform>&;
    using Item = const Ref<StoreItemDefn>&;
    if (type == StoreItemType::SPECIAL_OFFER || type == StoreItemType::PREMIUM_PACK) {
        // Captured by value, because the action runs long after this function has returned.
        const bool currencyOnly = type == StoreItemType::PREMIUM_PACK;
        return {this, [this, currencyOnly](Item pressed, Origin origin) {
                    // The price is read from the pressed item at the time of the press. The
                    // purchase is started without being awaited, since a press handler has nothing
                    // to wait with.
                    doPurchase(firstPrice(*pressed), pressed, currencyOnly, origin).done();
                }};
    }
    // Boosts have a step of their own that decides between several outcomes for the pressed item.
    if (type == StoreItemType::BOOST_PACK)
        return {this, [this](Item pressed, Origin origin) { determineActionForBoostPress(pressed, origin); }};
    if (type == StoreItemType::LURE_PACK || type == StoreItemType::ROD_PACK ||
        type == StoreItemType::LOCATION_LURE_PACK || type == StoreItemType::LOCATION_ROD_PACK)
        return {this, [this](Item pressed, Origin origin) { showInfoModal(pressed, origin); }};
    if (type == StoreItemType::DAILY_LURE)
        return {this, [this](Item pressed, Origin origin) { showBuyDailyLureModal(pressed, origin); }};
    // Types not named above, such as packs of virtual currency, go through the confirmation
    // dialog.
    return {this, [this](Item pressed, Origin) { confirmPurchaseItem(firstPrice(*pressed), pressed); }};
}

} // namespace tidelark
