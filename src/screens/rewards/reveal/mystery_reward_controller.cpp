/*
 * Shows one reward on a tile, either as a lure card or as a plain picture with a name and a count.
 * Both setData() overloads go through reset() before they show something new, which drops the
 * previous item's subscription, fish and pending picture. The show methods then fill the tile, and
 * those without a lure card switch to the picture through showImage(). Pictures that load later
 * carry a token from _picture, so the next reset() cancels them. While a lure is on show, update
 * events recompute its upgradeable mark.
 */
#include "screens/rewards/reveal/mystery_reward_controller.h"

#include "assets/asset_manager.h"
#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "gameplay/data/fish_data_manager.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "platform/log.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/download_assets_controller.h"
#include "screens/common/widgets/lure_button_controller.h"
#include "screens/common/widgets/pack_image.h"
#include "services/player/fishing/fish_events.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"
#include "ui_framework/sprites/ui_sprite_manager.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(MysteryRewardController, Component) {
    FIELDS(onItemCount, onLureUpgradeable);
    FIELDS(downloadAssetsController, itemName, itemImage, lureItem, rodLevelContainer, rodLevel);
    NEEDS(assetManager, fishDataManager, fishService, ftueManager, uiSpriteManager);
}

namespace {

/// Followed by a space, or empty.
std::string placeOf(const UIRewardDescription::RodPack& pack) {
    return pack.location ? pack.location->localizedName() + " " : "";
}

} // namespace

void MysteryRewardController::reset() {
    eventHub().unsubscribe<UserLuresUpdatedEvent>(this);
    fish = nullptr;
    // Puts a fresh source in place and cancels the old one, so loads for the next item get a token
    // that is not cancelled.
    std::exchange(_picture, {}).cancel();
    if (rodLevelContainer) rodLevelContainer->hide();
}

void MysteryRewardController::setData(const Ref<UIRewardDescription>& reward) {
    reset();
    if (reward->rewardTypes.empty()) return;
    switch (reward->rewardTypes.front()) {
        using enum RewardTypes;
    case PREMIUM: return setCurrency(CurrencyType::Premium, reward->premium);
    case VIRTUAL: return setCurrency(CurrencyType::Virtual, reward->virtualCoins);
    case REWARD_SEASON_POINTS: return setCurrency(CurrencyType::RewardSeasonPoints, reward->rewardSeasonPoints);
    // showLure() leaves the count to its caller: a first entry with an amount of 10 reports 10
    // here, while the Item overload reports no count.
    case FISH: showLure(reward->fish.at(0).fishId); return onItemCount(reward->fish.front().amount);
    case LURE_PACKS: return showLurePacks(reward->lurePacks);
    case RODS_PACKS: return showRodPack(*reward->rodPack);
    case ROD: return showRod(reward->rods.at(0));
    case BOOSTS: return showBoost(reward->boosts);
    default: return;
    }
}

void MysteryRewardController::setData(const Item& item) {
    // Stored whatever it holds, so rewardItem() returns it even when it is empty or a null grant,
    // which leave the tile as it was.
    _rewardItem = item;
    if (const auto* lures = std::get_if<FishRewardPack>(&item)) {
        reset();
        showLure(lures->fishId);
    } else if (const auto* grant = std::get_if<Ref<RewardedItem>>(&item); grant && *grant) {
        reset();
        showFirstCurrency(**grant);
    }
}

void MysteryRewardController::showFirstCurrency(const RewardedItem& grant) {
    using enum CurrencyType;
    // The order sets the priority: a grant of 50 virtual coins and 5 premium shows 50 virtual
    // coins. Amounts of zero are passed over, and a grant without currency changes nothing more on
    // the tile.
    const std::pair<CurrencyType, int64_t> amounts[] = {{Virtual, grant.virtualCoins},
                                                        {Premium, grant.premium},
                                                        {RewardSeasonPoints, grant.rewardSeasonPoints},
                                                        {TicketsH2H, grant.ticketsH2H},
                                                        {TicketsTournament, grant.ticketsTournament}};
    for (const auto& [type, amount] : amounts)
        if (amount > 0) return setCurrency(type, amount);
}

WebImage& MysteryRewardController::showImage() {
    // The mark belongs to the lure card, so it has to go off whenever a plain picture takes over.
    onLureUpgradeable(false);
    lureItem->node()->hide();
    itemImage->node()->show();
    return *itemImage;
}

void MysteryRewardController::setCurrency(CurrencyType currencyType, int64_t amount) {
    showImage().setSprite(uiSpriteManager->getSpriteByCurrencyType(currencyType));
    itemName->setText(GameUIUtils::getLocalizedCurrencyName(currencyType));
    onItemCount(int(amount));
}

void MysteryRewardController::showLure(const std::string& fishId) {
    // Kept in the member before anything else, because refreshUpgradeable() and the event handler
    // read it. If it is null, the early return below also skips the subscription.
    fish = fishService->getFish(fishId);
    if (!fish) {
        // Game data older than the server's may lack the fish: the tile still shows that lures came.
        logWarning("A reward names the fish {}, which the game data lacks", fishId);
        loadPackImage(showImage(), GameUIUtils::getResourcePathForLurePack("lures.small"), _picture.token());
        itemName->setText(translate("common.lures"));
        return;
    }
    itemImage->node()->hide();
    lureItem->node()->show();
    lureItem->setData(fishId);
    itemName->setText(fish->localizedName());
    refreshUpgradeable();
    eventHub().subscribe<UserLuresUpdatedEvent>(this, &MysteryRewardController::HandleLureUpdatedEvent);
}

void MysteryRewardController::showLurePacks(const std::vector<UIRewardDescription::LurePack>& packs) {
    // The first pack supplies the picture and the number of packs the count: three packs show the
    // first one's picture and a 3.
    loadPackImage(showImage(), GameUIUtils::getResourcePathForLurePack(packs.at(0).fishPackId), _picture.token());
    onItemCount(int(packs.size()));
}

void MysteryRewardController::showRodPack(const UIRewardDescription::RodPack& pack) {
    loadPackImage(showImage(), GameUIUtils::getResourcePathForRodPack(pack.rodPackId, pack.rodLevelAmounts),
                  _picture.token());
    // placeOf() brings its own trailing space, so a place called Bay gives "Bay Rod Pack" and a
    // pack without a location just "Rod Pack".
    itemName->setText(placeOf(pack) + "Rod Pack");
    onItemCount(pack.getRodAmounts());
}

void MysteryRewardController::showRod(const UIRewardDescription::Rod& rod) {
    // Stands in until the icon arrives, and remains if showRodIcon() gives up.
    showImage().setToDefaultImage();
    // Not awaited, so the level, name and count appear without waiting for a download.
    showRodIcon(rod.rodRewardPack, _picture.token()).done();
    // A template may come without a level display, and reset() makes the same check.
    if (rodLevelContainer) {
        rodLevelContainer->show();
        rodLevel->setText(std::to_string(rod.rodRewardPack.level));
    }
    itemName->setText(placeOf(*rod.rodPack) + translate("common.rod"));
    onItemCount(int(rod.rodRewardPack.count));
}

// Takes the rod and the token by value, since the coroutine can still be running after showRod()
// has returned and its references have ended.
Task<> MysteryRewardController::showRodIcon(RodRewardPack rod, CancellationToken token) {
    const AssetList assets = {FishDataManager::getRodAssetName(rod.locationId, rod.level)};
    if (assetManager->downloadRequiredForAssets(assets)) {
        const Promise<> download;
        downloadAssetsController->downloadAssets(assets, download, false);
        // A failed download ends here and leaves the default image in place.
        if (co_await outcomeOf(download)) co_return;
    }
    // During the download the tile may have been destroyed or given another item. Without this
    // check an old rod's icon could land on the new item.
    if (!alive() || token.isCancelled()) co_return;
    const auto fishData = fishDataManager.get();
    if (!fishData) co_return;
    if (const auto icon = fishData->GetRodSpriteFromLocationLevel(rod.locationId, rod.level))
        itemImage->setSprite(icon);
}

void MysteryRewardController::showBoost(const OrderedMap<BoostType, int>& boosts) {
    const auto lines = UIRewardUtils::getBoosts(boosts);
    if (lines.empty()) return onLureUpgradeable(false);
    // Only the first line fits on the tile; further kinds of boost in the same reward do not
    // appear.
    const auto [type, count] = lines.front();
    showImage().setSprite(uiSpriteManager->getSpriteFromBoostType(type));
    itemName->setText(GameUIUtils::getlocalizedBoostName(type));
    onItemCount(count);
}

void MysteryRewardController::refreshUpgradeable() {
    // The mark needs a lure the player owns, a further level to reach, enough instances for it and
    // a finished tutorial. If the next level asks for 20 instances, 20 are enough and 19 are not.
    // The test for a full upgrade comes before the next level's config is read.
    const auto lure = fishService->getUserLure(loggedInUser(), fish->id);
    onLureUpgradeable(lure && !lure->isFullyUpgraded() &&
                      lure->instances >= lure->lureUpgradeConfig->nextLevelLureUpgradeConfig->instances &&
                      ftueManager->isFTUEComplete());
}

void MysteryRewardController::HandleLureUpdatedEvent(const UserLuresUpdatedEvent& event) {
    // The event can be about other lures, so only one that includes the shown fish triggers a
    // refresh. The null test comes first because the lambda reads fish->id.
    if (fish && std::ranges::any_of(event.userLures, [this](const auto& lure) { return lure->fishId == fish->id; }))
        refreshUpgradeable();
}

} // namespace tidelark
