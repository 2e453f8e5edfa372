/*
 * Fills a reward tile from a reward description or from a bare currency amount. A description goes
 * through setData, which resets the tile, lets showPicture choose the picture and return a name
 * and amount, and then writes both with showCaption. Bare currencies take the shorter way through
 * showCurrency, which resets the tile as well. Pack pictures load asynchronously under a
 * cancellation source that each reset cancels, so tiles can be reused. The stored description
 * later decides what a tooltip or a press opens.
 */
#include "screens/common/widgets/reward_item_controller.h"

#include "assets/asset_manager.h"
#include "core/localization/translate.h"
#include "core/numbers/number_extensions.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "platform/log.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/navigation.h"
#include "screens/common/purchase_setup.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/lure_button_controller.h"
#include "screens/common/widgets/pack_image.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/fish.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/sprites/ui_sprite_manager.h"
#include "ui_toolkit/controls/numbers/tween_glyph_numerical_value.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(RewardItemController, Component) {
    FIELDS(onToolTipEnabled, onToolTipTitleLoc, onToolTipBodyLoc);
    FIELDS(itemNameField, currencyImage, itemAmountFieldAnimated, itemAmountField, qtyContainer, mainContainer,
           description);
    FIELDS(locationNameField, locationImage, enableLocationTag, disableLocationTag, enableLocationImage);
    FIELDS(rodLevelContainer, rodLevel, lureButton);
    METHODS(onTooltip, onPress);
    NEEDS(assetManager, fishService, uiSpriteManager);
}

namespace {

using enum RewardTypes;

constexpr auto defaultBoostPackImage = "Images/TackleBoxes/ui_tackleBox_boosts_bronze";
constexpr auto namePrefix = "reward";
constexpr bool condensed = true;

// The reward's own image wins over the picture derived from the pack. Either one still goes
// through the path check in loadPackImage.
std::string pictureOf(const UIRewardDescription& reward, std::string packImage) {
    if (!reward.metaData.image.empty()) return reward.metaData.image;
    return packImage;
}

} // namespace

void RewardItemController::onCreate() {
    // The group is optional, and until this has run reset() finds none and leaves touch alone.
    canvasGroup = getComponent<CanvasGroup>();
    // A tile that was filled while inactive wakes after its description came.
    if (canvasGroup) canvasGroup->setTouchable(bool(_rewardDescription));
}

void RewardItemController::setData(const Ref<UIRewardDescription>& rewardDescription) {
    // Later code relies on this test: showPicture dereferences the highest tag and onTooltip takes
    // the first one, so a description without tags must not be stored.
    if (!rewardDescription || rewardDescription->rewardTypes.empty()) {
        currencyImage->setSprite({});
        if (itemAmountField) itemAmountField->setText("");
        return;
    }
    _rewardDescription = rewardDescription;
    const auto& reward = *rewardDescription;
    // This must come before showPicture. Afterwards it would cancel the load just started and hide
    // the lure button or location tag just shown.
    reset();
    auto caption = showPicture(reward);
    // A translation for the reward's own id replaces the name that showPicture chose; without one
    // the chosen name stays.
    if (!reward.rewardId.empty() && hasTranslation(reward.rewardId)) caption.name = translate(reward.rewardId);
    // Pack captions carry an amount of 1, so a multiplier of 3 shows 3 packs, while 200 coins with
    // the same multiplier show 600.
    caption.amount *= reward.multiplier;
    showCaption(caption);
}

void RewardItemController::reset() {
    if (rodLevelContainer) rodLevelContainer->hide();
    // A reused tile must not keep the location of the reward before.
    if (locationNameField) locationNameField->node()->hide();
    disableLocationTag();
    if (canvasGroup) canvasGroup->setTouchable(true);
    // The flag becomes true only after showLures has found a lure button, so templates without one
    // never reach the dereference in showLureButton.
    if (_showsLureButton) showLureButton(false);
    cleanup();
}

void RewardItemController::cleanup() {
    // The exchange empties the member before cancelling, so a second call finds nothing to do.
    // Without the cancel, a slow picture of the previous reward could land on top of the new one.
    if (const auto pending = std::exchange(cancellationToken, {})) pending->cancel();
}

// Chooses by the highest tag alone, so a reward with several kinds of content shows one of them.
// Each branch sets the picture as a side effect and returns the text for showCaption. An empty
// Caption has no name and the amount 0.
RewardItemController::Caption RewardItemController::showPicture(const UIRewardDescription& reward) {
    const auto sprites = uiSpriteManager.get();
    const auto currency = [this, sprites](CurrencyType type, int amount) {
        return showIcon(sprites->getSpriteByCurrencyType(type), UIRewardUtils::getLocalizedCurrencyName(type), amount);
    };
    switch (*reward.highestType()) {
    case PREMIUM: return currency(CurrencyType::Premium, reward.premium);
    case VIRTUAL: return currency(CurrencyType::Virtual, reward.virtualCoins);
    case REWARD_SEASON_POINTS:
        return showIcon(sprites->getSpriteByCurrencyType(CurrencyType::RewardSeasonPoints),
                        translate("base.rewardseasonpoints"), reward.rewardSeasonPoints);
    case FISH: return showLures(reward);
    // A merged description can have the tag of a pack or a rod without the thing itself.
    case LURE_PACKS: return reward.lurePacks.empty() ? Caption() : showLurePack(reward);
    case RODS_PACKS: return reward.rodPack ? showRodPack(reward) : Caption();
    case ROD: return reward.rods.empty() ? Caption() : showRod(reward.rods.front());
    case BOOSTS: return showBoosts(reward);
    case TROPHY: return showIcon(sprites->h2hTrophySprite, translate("base.trophies"), reward.trophies);
    case MEDALS: return showIcon(sprites->getH2HMedalSprite(reward.medals), translate("base.medals"), reward.medals);
    // These tags set no picture here. Their caption stays at amount 0, which makes showCaption
    // hide qtyContainer.
    case PREMIUM_RANGE:
    case VIRTUAL_RANGE:
    case NON_CASE_FISH: break;
    }
    return {};
}

RewardItemController::Caption RewardItemController::showIcon(const Ref<Sprite>& icon, std::string name,
                                                             int64_t amount) {
    currencyImage->setSprite(icon);
    return {std::move(name), amount};
}

RewardItemController::Caption RewardItemController::showLures(const UIRewardDescription& reward) {
    // Anything but exactly one kind of fish is shown as a pack and counted as 1. A single kind
    // shows its number of lures instead: one entry with the amount 25 gives 25.
    if (reward.fish.size() != 1) {
        loadPackImage(pictureOf(reward, GameUIUtils::getResourcePathForLurePack(reward.rewardId)));
        return {GameUIUtils::getlocalizedLurePackName(namePrefix, reward.rewardId, condensed), 1};
    }
    const auto& lures = reward.fish.front();
    if (!fishService->getFish(lures.fishId)) {
        // Game data older than the server's may lack the fish: the tile still shows that lures came.
        logWarning("A reward names the fish {}, which the game data lacks", lures.fishId);
        loadPackImage(GameUIUtils::getResourcePathForLurePack("lures.small"));
    } else if (lureButton) {
        showLureButton(true);
        lureButton->setData(lures.fishId);
    }
    return {translate("common.lures"), lures.amount};
}

// The button and the normal icon exclude each other: showing one hides the other, along with
// mainContainer. The flag lets the next reset() bring the icon back.
void RewardItemController::showLureButton(bool shown) {
    _showsLureButton = shown;
    lureButton->node()->setActive(shown);
    currencyImage->setEnabled(!shown);
    if (mainContainer) mainContainer->setActive(!shown);
}

RewardItemController::Caption RewardItemController::showLurePack(const UIRewardDescription& reward) {
    // Only the first pack is shown. The caller has checked that the list is not empty.
    const auto& pack = reward.lurePacks.front();
    showLocation(pack.location, true);
    loadPackImage(pictureOf(reward, GameUIUtils::getResourcePathForLurePack(pack.fishPackId)));
    return {GameUIUtils::getlocalizedLurePackName(namePrefix, pack.fishPackId, condensed), 1};
}

RewardItemController::Caption RewardItemController::showRodPack(const UIRewardDescription& reward) {
    const auto& pack = *reward.rodPack;
    loadPackImage(pictureOf(reward, GameUIUtils::getResourcePathForRodPack(pack.rodPackId, pack.rodLevelAmounts)));
    const auto level = pack.getRodPackLevelString();
    // A template that has rodLevelContainer must have rodLevel too, since only the container is
    // tested.
    if (rodLevelContainer && !level.empty()) {
        rodLevelContainer->show();
        rodLevel->setText(level);
    }
    // Packs of type "available" show the location's picture without its name or tag.
    showLocation(pack.location, pack.rodPackType != "available");
    return {GameUIUtils::getlocalizedRodPackName(namePrefix, pack.rodPackId, level, condensed), 1};
}

RewardItemController::Caption RewardItemController::showRod(const UIRewardDescription::Rod& rod) {
    const auto& pack = rod.rodRewardPack;
    // A rod's own picture may not be downloaded, and a reused tile must not keep the last reward's.
    loadPackImage(GameUIUtils::getResourcePathForRodPack("", {{pack.level, 1}}));
    // A rod of level 4 with the count 2 puts 4 into the name and shows 2 as the amount.
    return {translate("pack.level.rod.short", {{"level", std::to_string(pack.level)}}), pack.count};
}

RewardItemController::Caption RewardItemController::showBoosts(const UIRewardDescription& reward) {
    const auto lines = UIRewardUtils::getBoosts(reward.boosts);
    if (lines.empty()) return {};
    // One line of boosts gets its own icon and count. Several lines share a pack picture and count
    // as 1, however many boosts they hold.
    if (lines.size() == 1) {
        const auto [type, count] = lines.front();
        return showIcon(uiSpriteManager->getSpriteFromBoostType(type), GameUIUtils::getlocalizedBoostName(type), count);
    }
    // The default has to be replaced before loadPackImage, which shows it at once and leaves it
    // there if the path is refused or the load fails. If this sprite can't be loaded, the previous
    // default stays.
    if (const auto fallback = assetManager->load<Sprite>(defaultBoostPackImage))
        currencyImage->getComponent<WebImage>()->defaultImage = fallback;
    loadPackImage(GameUIUtils::getResourcePathForBoost(reward.boostPackId));
    return {GameUIUtils::getlocalizedBoostPackName(namePrefix, reward.boostPackId, condensed), 1};
}

// Does nothing without a location. The name with its tag and the picture are independent, so a
// template may have either one.
void RewardItemController::showLocation(const Ref<FishingLocation>& location, bool named) {
    if (!location) return;
    if (named && locationNameField) {
        locationNameField->setText(location->localizedName());
        enableLocationTag();
    }
    if (locationImage) {
        locationImage->setResourceImageDefaultOnFail(GameUIUtils::getPathForLocationImage(*location)).done();
        enableLocationImage();
    }
}

void RewardItemController::loadPackImage(std::string path) {
    // The qualifier is needed because this method hides the free function of the same name. Each
    // load gets a new source, kept in the member so that cleanup() can cancel it. The icon's node
    // must carry a WebImage, as the result is dereferenced untested.
    tidelark::loadPackImage(*currencyImage->getComponent<WebImage>(), std::move(path),
                            cancellationToken.emplace().token());
}

void RewardItemController::showCaption(const Caption& caption) {
    if (itemNameField) itemNameField->setText(caption.name);
    if (description) {
        description->enable();
        description->setText(caption.name);
    }
    // The animated field has priority: when a template has both, the plain one is not written
    // here. An amount of 0 is still written, but qtyContainer is hidden with it.
    if (itemAmountFieldAnimated) itemAmountFieldAnimated->TargetValue = caption.amount;
    else if (itemAmountField) itemAmountField->setText(NumberExtensions::toBigRounded(caption.amount));
    if (qtyContainer) qtyContainer->setActive(caption.amount > 0);
}

void RewardItemController::setData(const Ref<RewardItem>& rewardItem) {
    showFirstCurrency(rewardItem->premium, rewardItem->virtualCoins, rewardItem->rewardSeasonPoints);
}

void RewardItemController::setData(const Ref<RewardInstance>& rewardInstance) {
    // Season points need this because setRewardSeasonPointsReward doesn't show the icon's node
    // itself, while the premium and coin setters do.
    if (rewardInstance->rewardSeasonPoints > 0) currencyImage->node()->show();
    showFirstCurrency(rewardInstance->premium, rewardInstance->virtualCoins, rewardInstance->rewardSeasonPoints);
}

// The order is the priority: premium 0, coins 500 and season points 20 show 500 coins and nothing
// else. If none is above zero, the tile isn't reset and keeps what it showed.
void RewardItemController::showFirstCurrency(int64_t premium, int64_t coins, int seasonPoints) {
    if (premium > 0) setPremiumReward(premium);
    else if (coins > 0) setCoinReward(coins);
    else if (seasonPoints > 0) setRewardSeasonPointsReward(seasonPoints);
}

void RewardItemController::setPremiumReward(int64_t amount) {
    currencyImage->node()->show();
    showCurrency(CurrencyType::Premium, amount);
}

void RewardItemController::setCoinReward(int64_t amount) {
    currencyImage->node()->show();
    showCurrency(CurrencyType::Virtual, amount);
}

void RewardItemController::setRewardSeasonPointsReward(int64_t amount) {
    showCurrency(CurrencyType::RewardSeasonPoints, amount);
}

void RewardItemController::setTicketH2HReward(int amount) {
    showCurrency(CurrencyType::TicketsH2H, amount);
}

void RewardItemController::showCurrency(CurrencyType type, int64_t amount) {
    // Besides cancelling a pending picture, this gives the place back to the icon if a lure button
    // was showing, so it has to precede the new sprite.
    reset();
    currencyImage->setSprite(uiSpriteManager->getSpriteByCurrencyType(type));
    if (itemNameField) itemNameField->setText(UIRewardUtils::getLocalizedCurrencyName(type));
    if (itemAmountField) itemAmountField->setText(NumberExtensions::toBigRounded(amount));
    if (qtyContainer) qtyContainer->show();
}

void RewardItemController::onTooltip() {
    // reset() makes a tile touchable even when it was filled with a bare currency, so a tap can
    // come without any description. The same holds for onPress().
    if (!_rewardDescription) return;
    // This looks at the first tag, whereas the picture follows the highest one.
    const auto first = _rewardDescription->rewardTypes.front();
    const auto lines = UIRewardUtils::getBoosts(_rewardDescription->boosts);
    if (first == PREMIUM) {
        showTooltip("base.cash", "base.cash-desc");
    } else if (first == BOOSTS && lines.size() == 1) {
        // The keys are built from the enumerator's name: a type named X gives "boost.info.X" as
        // the title and "boost.info.X-desc" as the body.
        const auto name = enumName(lines.front().boostType);
        showTooltip("boost.info." + name, "boost.info." + name + "-desc");
    }
}

void RewardItemController::showTooltip(const std::string& titleKey, const std::string& bodyKey) {
    // Both texts are sent before the enabling event, so the template has them when the tooltip
    // opens.
    onToolTipTitleLoc(titleKey);
    onToolTipBodyLoc(bodyKey);
    onToolTipEnabled();
}

void RewardItemController::onPress() {
    if (!_rewardDescription) return;
    // Cases go to the tackle box details and end here; any other reward continues to the single
    // item dialog.
    if (_rewardDescription->isCase()) {
        const auto info = makeRef<TackleBoxInfoSetupData>();
        info->rewardDescription = _rewardDescription;
        return navigation().showTackleBoxInfo(info);
    }
    constexpr auto singleItem = "ui_modal_store_purchase_singleItem";
    // Stops before any setup data is made when the dialog's screen is refused.
    if (refusesMissingScreen(singleItem)) return;
    const auto confirmation = makeRef<StoreConfirmPurchaseSetupData>();
    confirmation->rewardDescription = _rewardDescription;
    SceneUtils::LoadSceneAsyncAndShow(singleItem, confirmation).done();
}

Handle<RectTransform> RewardItemController::itemImageRect() const {
    return currencyImage->getComponent<RectTransform>();
}

} // namespace tidelark
