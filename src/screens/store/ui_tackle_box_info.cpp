/*
 * Fills and runs a screen that shows what one lure, rod or boost pack holds. SetupAsync keeps the
 * load data, takes the pack kind from the reward description's highest type and calls the one
 * matching filler, which writes the labels and pictures. ShowAsync then fires the events that pick
 * between variants of the screen, and onPurchase buys the pack and closes the screen. These later
 * steps read loadData, rewardDescription and rewardType, so SetupAsync has to come before them.
 */
#include "screens/store/ui_tackle_box_info.h"

#include "core/localization/translate.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "screens/common/game_ui_utils.h"
#include "screens/rewards/funds/ui_insufficient_funds_controller.h"
#include "services/player/gamedata/fish.h"
#include "services/player/user_service_api.h"
#include "services/progression/store/store_ui_util.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(PhantomLureController, Component) {
    FIELDS(onRarity, amountField, rarityText);
}

DESCRIBE(PhantomRodController, Component) {
    FIELDS(onRarity, rodLevelField, amountField);
}

DESCRIBE(UITackleBoxInfo::LocationEvents) {
    FIELDS(onLocation, onNoLocation);
}

DESCRIBE(UITackleBoxInfo::LureBoxEvents) {
    FIELDS(guaranteedAndCoins, guaranteedNoCoins, noGuaranteedCoins, nothingGuaranteed);
}

DESCRIBE(UITackleBoxInfo::PurchaseButtonEvents) {
    FIELDS(onPurchase, onNoPurchase);
}

// The state that SetupAsync derives (loadData, rewardDescription, rewardType) is not listed here.
DESCRIBE(UITackleBoxInfo, UISimpleSceneController) {
    FIELDS(locationEvents, lureBoxEvents, purchaseButtonEvents, titleField, costField, locationNameField, locationArt);
    FIELDS(boostSpeedAmountField, boostChanceAmountField, boostLuckAmountField, boostWeightAmountField,
           boostSonarAmountField, boostMultiHookAmountField, bostPackArt);
    FIELDS(phantomLures, lurePackCoins, growlAmount, lurePackArt, phantomRods, rodPackCoins, rodPackCash,
           rodGrowlAmount, rodPackArt);
    METHODS(onPurchase);
    NEEDS(userService);
}

namespace {

std::string n0(int64_t value) {
    return formatNumber(value, "N0");
}

// Skips an unset label, so a template may leave out the fields of the pack kinds that it does not
// show.
void setText(const Handle<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

void showPicture(const Handle<WebImage>& image, std::string path) {
    if (image) image->setResourceImageDefaultOnFail(std::move(path)).done();
}

} // namespace

void PhantomLureController::setData(RarityType rarity, int minimum) {
    // The event carries the enum's number less one: a rarity with the value 1 is sent as 0.
    onRarity(int(rarity) - 1);
    rarityText->setText(GameUIUtils::getLocalizedRarityName(rarity));
    amountField->setText(n0(minimum));
}

void PhantomRodController::setData(int level, int amount) {
    rodLevelField->setText(std::to_string(level));
    amountField->setText(fmt::format("x {}", n0(amount)));
}

Task<> UITackleBoxInfo::SetupAsync(Ref<ISetupData> setupData) {
    // Setup data of another type leaves loadData null, which the lines below and the later steps
    // test for.
    loadData = as<SetupData>(setupData);
    if (loadData) rewardDescription = loadData->rewardDescription;
    if (loadData && loadData->confirmPurchaseData && loadData->confirmPurchaseData->storeItemDefn)
        setText(costField, StoreUIUtil::getStoreItemButtonText(*loadData->confirmPurchaseData->storeItemDefn));
    // Stays empty without a description. An empty optional equals none of the types below, so no
    // filler runs and each filler may use rewardDescription without a null test.
    rewardType = rewardDescription ? rewardDescription->highestType() : std::nullopt;
    if (rewardType == RewardTypes::LURE_PACKS) setLurePack();
    else if (rewardType == RewardTypes::RODS_PACKS) setRodPack();
    else if (rewardType == RewardTypes::BOOSTS) setBoosts();
    co_await UISimpleSceneController::SetupAsync(setupData);
}

void UITackleBoxInfo::setLocation(const Ref<FishingLocation>& location) {
    if (!location) return;
    setText(locationNameField, location->localizedName());
    showPicture(locationArt, GameUIUtils::getPathForLocationImage(*location));
}

// Shows the first lure pack only; the coins come from the whole reward, not from the pack.
void UITackleBoxInfo::setLurePack() {
    if (rewardDescription->lurePacks.empty()) return;
    const auto& pack = rewardDescription->lurePacks.front();
    showPicture(lurePackArt, GameUIUtils::getResourcePathForLurePack(pack.fishPackId));
    setText(titleField, GameUIUtils::getlocalizedLurePackName("info", pack.fishPackId, false));
    setText(growlAmount, n0(pack.totalLures));
    setText(lurePackCoins, n0(rewardDescription->virtualCoins));
    setLocation(pack.location);
    // Counts the slots used. With three slots and two guaranteed rarities it ends at 2, and the
    // last loop hides the third slot.
    std::size_t index = 0;
    for (const auto& [rarity, minimum] : pack.minGuaranteedLures) {
        // Rarities beyond the number of slots are left out.
        if (index >= phantomLures.size()) break;
        phantomLures[index]->node()->show();
        phantomLures[index++]->setData(rarity, minimum);
    }
    for (; index < phantomLures.size(); ++index) phantomLures[index]->node()->hide();
}

void UITackleBoxInfo::setRodPack() {
    const auto& pack = rewardDescription->rodPack;
    if (!pack) return;
    showPicture(rodPackArt, GameUIUtils::getResourcePathForRodPack(pack->rodPackId));
    setText(titleField,
            GameUIUtils::getlocalizedRodPackName("info", pack->rodPackId, pack->getRodPackLevelString(), false));
    setText(rodPackCash, n0(rewardDescription->premium));
    setText(rodPackCoins, n0(rewardDescription->virtualCoins));
    setText(rodGrowlAmount, n0(pack->getRodAmounts()));
    if (pack->location) {
        setLocation(pack->location);
        // Must follow setLocation, which writes the same label. The location's picture stays, only
        // its name is replaced.
        if (pack->rodPackType == "available") setText(locationNameField, translate("store.rodPackType.available"));
    }
    std::size_t index = 0;
    for (const auto& [level, amount] : pack->rodLevelAmounts) {
        // Skipped before a slot is taken, so that empty levels leave no gap: amounts of 4, 0 and 2
        // for levels 1, 2 and 3 put level 1 in the first slot and level 3 in the second.
        if (amount <= 0) continue;
        if (index >= phantomRods.size()) break;
        phantomRods[index]->node()->show();
        phantomRods[index++]->setData(level, amount);
    }
    for (; index < phantomRods.size(); ++index) phantomRods[index]->node()->hide();
}

void UITackleBoxInfo::setBoosts() {
    // A boost type that the pack lacks is shown as zero, so no label keeps its template text.
    const auto count = [&](BoostType type) {
        const auto* found = findValue(rewardDescription->boosts, type);
        return n0(found ? *found : 0);
    };
    setText(boostSpeedAmountField, count(BoostType::speedup));
    setText(boostChanceAmountField, count(BoostType::chance));
    setText(boostLuckAmountField, count(BoostType::luck));
    setText(boostWeightAmountField, count(BoostType::weight));
    setText(boostSonarAmountField, count(BoostType::sonar));
    setText(boostMultiHookAmountField, count(BoostType::multihook));
    showPicture(bostPackArt, GameUIUtils::getResourcePathForBoost(rewardDescription->boostPackId));
    setText(titleField, GameUIUtils::getlocalizedBoostPackName("info", rewardDescription->boostPackId, false));
}

Task<> UITackleBoxInfo::ShowAsync() {
    const bool purchasable = loadData && loadData->confirmPurchaseData;
    (purchasable ? purchaseButtonEvents.onPurchase : purchaseButtonEvents.onNoPurchase)();
    Ref<FishingLocation> location;
    // Kept apart from the location itself: a lure or rod pack without a location fires
    // onNoLocation, while boosts fire neither event.
    bool located = false;
    if (rewardType == RewardTypes::RODS_PACKS && rewardDescription->rodPack) {
        location = rewardDescription->rodPack->location;
        located = true;
    } else if (rewardType == RewardTypes::LURE_PACKS && !rewardDescription->lurePacks.empty()) {
        const auto& pack = rewardDescription->lurePacks.front();
        // Chooses, together with the next flag, one of four events: 500 coins and no guaranteed
        // rarity fire noGuaranteedCoins.
        const bool coins = rewardDescription->virtualCoins >= 1;
        const bool guaranteed = !pack.minGuaranteedLures.empty();
        (guaranteed ? (coins ? lureBoxEvents.guaranteedAndCoins : lureBoxEvents.guaranteedNoCoins)
                    : (coins ? lureBoxEvents.noGuaranteedCoins : lureBoxEvents.nothingGuaranteed))();
        location = pack.location;
        located = true;
    }
    if (located) (location ? locationEvents.onLocation : locationEvents.onNoLocation)();
    co_await UISimpleSceneController::ShowAsync();
}

Task<> UITackleBoxInfo::onPurchase() {
    if (!loadData || !loadData->confirmPurchaseData) co_return;
    // Captured by value below, so the purchase holds its own reference for as long as it runs.
    const auto data = loadData->confirmPurchaseData;
    // The first callback buys and then closes the screen, the second only closes it.
    co_await UIInsufficientFundsController::attemptPurchase(userService.get(), data->currency,
                                                            {this, [this, data] { return purchaseAndClose(data); }},
                                                            {this, [this] { return DismissAsync(); }});
}

Task<> UITackleBoxInfo::purchaseAndClose(Ref<StoreConfirmPurchaseSetupData> data) {
    const Handle<RectTransform> origin = lurePackCoins ? lurePackCoins->getComponent<RectTransform>() : nullptr;
    // C++ allows no co_await inside a catch handler, so the error is stored here and the waiting
    // is done after the handler.
    Error failure;
    try {
        co_await data->doPurchaseAction(data->currency, data->storeItemDefn, true, origin);
    } catch (...) {
        failure = Error::current();
    }
    co_await realDelay(0.5f);
    // The screen may have gone away during the purchase or the delay, so it is checked again
    // before it is dismissed.
    if (!isInvalid()) co_await DismissAsync();
    // Comes last, so that a failed purchase closes the screen too and the caller still gets the
    // error.
    if (failure) failure.rethrow();
}

} // namespace tidelark
