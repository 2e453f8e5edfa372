/*
 * Fills the body of a store tile from an item definition, using the item's id for names and
 * pictures and its rewards for amounts and locations. Rod and lure packs look for the first reward
 * description of their kind and leave the tile as it was when there is none. Boost and currency
 * bodies have no such early exit: they fall back to a general picture, a zero amount or a hidden
 * image. The item itself is not stored, so each setItemDefn() call has to reset whatever an
 * earlier item may have shown or hidden.
 */
#include "screens/store/store_pack_tiles.h"

#include "assets/asset_manager.h"
#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/ui_reward_utils.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/fish.h"
#include "services/player/rewards/pack_items_preview.h"
#include "services/player/store/store_item_defn.h"
#include "services/progression/rewards/reward_service_api.h"
#include "services/progression/store/store_service_api.h"
#include "ui_framework/sprites/ui_sprite_manager.h"
#include "ui_toolkit/images/web_image.h"

#include <fmt/format.h>

#include <algorithm>

namespace tidelark {

DESCRIBE(StorePackController, Component) {
    FIELDS(itemNameField, locationNameField, purchaseLimitField, itemImage, locationImage, onPurchaseLimit,
           onPurchaseLimitReached, onNoPurchaseLimit);
    NEEDS(fishService, rewardService);
}

DESCRIBE(StoreRodPackController, StorePackController) {}

DESCRIBE(StoreLurePackController, StorePackController) {}

DESCRIBE(StoreBoostsPackController, Component) {
    FIELDS(titleField, qtyField, itemImage, qtyContainer);
    NEEDS(rewardService, uiSpriteManager);
}

DESCRIBE(StoreCurrencyController, Component) {
    FIELDS(itemAmountField, currencyImage);
    NEEDS(assetManager, rewardService, fishService);
}

namespace {

// The first match in the order of the descriptions wins. Null means that no reward has this type,
// which both callers take as a reason to return before they write anything.
Ref<UIRewardDescription> firstWith(const RewardCatalogues& catalogues, const StoreItemDefn& item, RewardTypes type) {
    for (const auto& description : UIRewardUtils::getRewardDescriptions(catalogues, item.rewardIds))
        if (description->has(type)) return description;
    return nullptr;
}

} // namespace

// A max below 1 means that there is no limit, whatever current is. With a max of 3, a current of 2
// shows "2/3" after the translated label, and a current of 3 raises onPurchaseLimitReached. Only
// the first branch writes the text; the other two leave the label's old text in place and rely on
// their events.
void StorePackController::setPurchaseLimit(int current, int max) {
    if (max >= 1 && current < max) {
        onPurchaseLimit();
        purchaseLimitField->setText(fmt::format("{}: {}/{}", translate("store.purchase-limit"), current, max));
    } else if (max < 1) {
        onNoPurchaseLimit();
    } else {
        onPurchaseLimitReached();
    }
}

// Only an item of the given location type is shortened, at its last dot: "pack.big.lake" becomes
// "pack.big". Any other type keeps its whole id, dots included, and so does an id without a dot.
std::string StorePackController::nameKeyOf(const StoreItemDefn& item, std::string_view locationType) {
    if (item.storeItemType != locationType) return item.storeItemId;
    const auto dot = item.storeItemId.rfind('.');
    return dot == std::string::npos ? item.storeItemId : item.storeItemId.substr(0, dot);
}

// The location is optional, and so are both fields, since a plain pack may have no place to name.
// The image load is started and not awaited.
void StorePackController::showLocation(const FishingLocation* location) {
    if (!location) return;
    if (locationNameField) locationNameField->setText(location->localizedName());
    if (locationImage)
        locationImage->setResourceImageDefaultOnFail(GameUIUtils::getPathForLocationImage(*location)).done();
}

void StoreRodPackController::setItemDefn(const Ref<StoreItemDefn>& item) {
    const auto description = firstWith({rewardService.get(), fishService.get()}, *item, RewardTypes::RODS_PACKS);
    if (!description || !description->rodPack) return;
    // One key serves as both the translation key and the source of the picture path, so packs that
    // differ only in their location share a name and a picture.
    const auto key = nameKeyOf(*item, StoreItemType::LOCATION_ROD_PACK);
    itemNameField->setText(translate(key));
    itemImage->setResourceImageDefaultOnFail(GameUIUtils::getResourcePathForRodPack(key)).done();
    showLocation(description->rodPack->location.get());
}

void StoreLurePackController::setItemDefn(const Ref<StoreItemDefn>& item) {
    const auto description = firstWith({rewardService.get(), fishService.get()}, *item, RewardTypes::LURE_PACKS);
    // The emptiness test protects lurePacks.front() below. The location of that first lure pack
    // stands for the whole item.
    if (!description || description->lurePacks.empty()) return;
    const auto key = nameKeyOf(*item, StoreItemType::LOCATION_LURE_PACK);
    itemNameField->setText(translate(key));
    itemImage->setResourceImageDefaultOnFail(GameUIUtils::getResourcePathForLurePackFromStoreItemId(key)).done();
    showLocation(description->lurePacks.front().location.get());
}

// Looks only at the first reward and at the first boost pack in its preview. If any link of that
// chain is missing, boosts stays empty and the tile falls back to the picture for the item's id.
void StoreBoostsPackController::setItemDefn(const Ref<StoreItemDefn>& item) {
    std::vector<UIRewardUtils::BoostPackInfo> boosts;
    if (!item->rewardIds.empty()) {
        const auto reward = rewardService->rewardItemFromRewardId(item->rewardIds.front());
        if (reward && reward->packItemsPreview && !reward->packItemsPreview->boostPackItems.empty())
            boosts = UIRewardUtils::getBoosts(reward->packItemsPreview->boostPackItems.front()->boosts);
    }
    titleField->setText(translate(item->storeItemId));
    // A single boost gets its own sprite and a quantity. None or several have no one quantity to
    // show, so the counter is hidden and the item's picture is used. Each branch sets the
    // counter's visibility, which undoes what the previous item left.
    if (boosts.size() == 1) {
        itemImage->setSprite(uiSpriteManager->getSpriteFromBoostType(boosts.front().boostType));
        qtyContainer->show();
        qtyField->setText(formatNumber(boosts.front().qty, "N0"));
    } else {
        qtyContainer->hide();
        itemImage->setResourceImageDefaultOnFail(GameUIUtils::getResourcePathForBoost(item->storeItemId)).done();
    }
}

void StoreCurrencyController::setItemDefn(const Ref<StoreItemDefn>& item) {
    const auto descriptions =
        UIRewardUtils::getRewardDescriptions({rewardService.get(), fishService.get()}, item->rewardIds);
    // The first type of the first description alone decides the amount. If its types are VIRTUAL
    // and then PREMIUM, only virtualCoins is shown; if the first is neither of these, the label
    // reads zero.
    int64_t amount = 0;
    if (!descriptions.empty() && !descriptions.front()->rewardTypes.empty()) {
        const auto& first = *descriptions.front();
        if (first.rewardTypes.front() == RewardTypes::VIRTUAL) amount = first.virtualCoins;
        else if (first.rewardTypes.front() == RewardTypes::PREMIUM) amount = first.premium;
    }
    if (itemAmountField) itemAmountField->setText(formatNumber(amount, "N0"));
    // Picture names hold no dots, which the content build reads as extensions: "store.coins.small" is drawn in
    // Images/Store/store_coins_small.
    auto pictureName = item->storeItemId;
    std::ranges::replace(pictureName, '.', '_');
    const auto assets = assetManager.get();
    const auto picture = assets ? assets->load<Sprite>(fmt::format("Images/Store/{}", pictureName)) : nullptr;
    // Set both ways, so that an image hidden for an item without a picture comes back for the next
    // item that has one. A missing asset manager counts as a missing picture.
    currencyImage->node()->setActive(bool(picture));
    if (picture) currencyImage->setSprite(picture);
}

} // namespace tidelark
