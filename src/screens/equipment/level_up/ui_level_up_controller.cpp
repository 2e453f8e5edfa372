/*
 * Fills the screen for one gained level and drives it from state to state. Setup copies the reward
 * and tutorial flag out of the setup data, fills the reward tiles and the feature queue, then
 * awaits the player header, the location list and the newly opened location in turn. Showing fires
 * one state event chosen from the queue, which populateFeatureDetails empties from the front.
 * Claiming flies the amounts into the header, then animates the row that buildLocationList left in
 * focusLocation. A wait can outlast the screen, hence the alive() checks before its fields are
 * used again.
 */
#include "screens/equipment/level_up/ui_level_up_controller.h"

#include "assets/asset_manager.h"
#include "connection/accounts/social_user_info.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/header_bar.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/location_rows.h"
#include "screens/common/widgets/profile_pic_controller.h"
#include "screens/common/widgets/tournament_reward_items.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "social/users/name_util.h"
#include "social/users/social_user_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/sprites/ui_sprite_manager.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/controls/numbers/tween_glyph_numerical_value.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE(UILevelUpController::FeatureUnlockedDetails) {
    FIELDS(nameLocKey, featureSprite);
}

DESCRIBE(UILevelUpController::ShowEvents) {
    FIELDS(showDefault, showNewFeature, onLocationProgress, onLocationUnlockedScroll, showH2HFtue);
}

DESCRIBE(UILevelUpController, UISimpleSceneController) {
    FIELDS(showEvents, featureUnlockedEvent, onLocationImage, onLocationName);
    FIELDS(rewardItems, unlockedSummaryItems, userNameField, levelField, currentXPField, requiredXPField, profilePic,
           XPSlider, levelFieldTween, locationProgressScrollView);
    METHODS(fireNextStateEvent, populateFeatureDetails, onClaim, onContinue);
    NEEDS(assetManager, ftueManager, socialUserService, uiSpriteManager, rewardService, fishService);
}

DESCRIBE(LevelUpFeatureDetailsController::FeatureUnlockedEvents) {
    FIELDS(featureuUnlockedName, featureUnlockedSprite);
}

DESCRIBE(LevelUpFeatureDetailsController, Component) {
    FIELD(featureUnlockedEvents);
    METHOD(setUnlockedDetails);
}

namespace {

constexpr float xpBarSeconds = 0.2f;

} // namespace

void LevelUpFeatureDetailsController::setUnlockedDetails(
    const UILevelUpController::FeatureUnlockedDetails& details) const {
    featureUnlockedEvents.featureuUnlockedName(details.nameLocKey);
    featureUnlockedEvents.featureUnlockedSprite(details.featureSprite);
}

Task<> UILevelUpController::SetupAsync(Ref<ISetupData> setupData) {
    co_await UISimpleSceneController::SetupAsync(setupData);
    const auto data = ConvertSetupData<SetupData>(setupData);
    // Stop here without setup data: levelUpReward would still be null, and the steps below
    // dereference it.
    if (!data) co_return;
    levelUpReward = data->levelUpReward;
    isFtueComplete = data->isFtueComplete;

    // These two need no wait, so the tiles and the queue are ready before showPlayer first
    // suspends. The queue must be filled before ShowAsync, which picks the opening state from it.
    showRewards();
    queueFeatures();
    co_await showPlayer();
    if (alive()) co_await buildLocationList();
    if (alive()) co_await showNewLocation();
}

// Flattens in two passes: the rewarded item yields parts, and each part's own rewards are appended
// in order to one list. flyRewards later reads the amounts back from the tiles built from it.
void UILevelUpController::showRewards() const {
    RewardDescriptions rewardDescriptions;
    for (const auto& part : UIRewardUtils::getFlattenedRewardDescriptionsFromRewardedItem(
             {rewardService.get(), fishService.get()}, levelUpReward->rewardedItem))
        std::ranges::copy(part->getFlattenedRewards(), std::back_inserter(rewardDescriptions));
    rewardItems->setData(std::move(rewardDescriptions));
}

Task<> UILevelUpController::showPlayer() {
    const auto user = loggedInUser();
    const auto socialUserInfo = co_await socialUserService->getSocialUserInfo(user->id);
    if (!alive()) co_return;
    userNameField->setPlainText(NameUtil::trimToLength(socialUserInfo->name));
    // Not awaited, and a failure is swallowed: a picture that will not load must not hold up or
    // fail the setup.
    profilePic->setImageUrl(socialUserInfo->imageUrl).catch_(noOwner, [] {}).done();

    // The text starts one level back and the tween aims at the new one: for newLevel 7 the field
    // reads 6 and the target is 7.
    levelField->setText(formatNumber(levelUpReward->newLevel - 1));
    // Of several levels gained at once, the header shows this screen's, as it shows only this screen's coins.
    if (const auto header = headerBar()) header->showLevelBadge(levelUpReward->newLevel);
    levelFieldTween->TargetValue = levelUpReward->newLevel;
    currentXPField->setText(formatNumber(user->level->xp));
    requiredXPField->setText(formatNumber(user->level->xpRequired));
    // TweenValue comes last because it uses the range, target and duration set before it. With 30
    // of 120 XP the maximum is 120 and the target 30.
    XPSlider->setMaxValue(float(user->level->xpRequired));
    XPSlider->SetSliderTargetValue(float(user->level->xp));
    XPSlider->ModifyTweenDuration(xpBarSeconds);
    XPSlider->TweenValue();
}

void UILevelUpController::queueFeatures() {
    const auto queueAt = [this](int level, BoostType boost, const char* nameLocKey) {
        // The level must match exactly. A feature opened at level 5 is queued by the screen for 5
        // and not again by the one for 6. If both features share a level, sonar is queued first.
        if (level != levelUpReward->newLevel) return;
        unlockedFeatures.push_back(
            {nameLocKey, uiSpriteManager->getSpriteFromBoostType(boost, BoostIconVariation::FLAT)});
    };
    queueAt(cachedGameData()->sonarUnlockedAtLevel, BoostType::sonar, "feature.sonar-unlocked");
    queueAt(cachedGameData()->multihookUnlockedAtLevel, BoostType::multihook, "feature.multihook-unlocked");

    // The summary is filled while the queue is still whole, since populateFeatureDetails removes
    // entries later. With one feature and three slots, slot 0 is filled and slots 1 and 2 are
    // switched off; features beyond the last slot stay in the queue but not in the summary.
    for (size_t index = 0; index < unlockedSummaryItems.size(); ++index) {
        const bool used = index < unlockedFeatures.size();
        unlockedSummaryItems[index]->node()->setActive(used);
        if (used) unlockedSummaryItems[index]->setUnlockedDetails(unlockedFeatures[index]);
    }
}

Task<> UILevelUpController::buildLocationList() {
    co_await waitUntil(this, [this] { return locationProgressScrollView->IsInitialized(); });
    const auto loaded = co_await GameUIUtils::preloadLocationSprites(assetManager.get());
    // The empty check also protects the back() call below, which needs at least one row.
    if (!alive() || loaded.fishingLocations.empty()) co_return;

    std::vector<Ref<LocationProgressRowScrollModel>> progressLocations;
    for (const auto& location : loaded.fishingLocations) {
        const auto row = makeRef<LocationProgressRowScrollModel>(LocationProgress::of(location));
        row->newLevel = levelUpReward->newLevel;
        row->locationSprite = valueOr(loaded.spritesByLocationId, location->id);
        // Rows are linked in loaded order, so this has to happen before the list is reversed.
        if (!progressLocations.empty()) row->previousLocation = progressLocations.back()->location;
        // Takes the first location in loaded order that opens at or after the new level. With
        // unlock levels 1, 5 and 10, level 5 focuses the second row and level 6 the third; level
        // 12 matches none and falls back to the last row.
        if (!focusLocation && location->unlockLevel >= row->newLevel) focusLocation = row;
        progressLocations.push_back(row);
    }
    if (!focusLocation) focusLocation = progressLocations.back();
    focusLocation->isFocused = true;

    // Shown last to first. focusLocation refers to the row itself, not to a position, so it
    // survives the reversal and its index is looked up afterwards.
    std::ranges::reverse(progressLocations);
    locationProgressScrollView->data.ResetItems(progressLocations);
    co_await nextFrame();
    if (alive()) locationProgressScrollView->ScrollTo(indexOf(progressLocations, focusLocation), false, true).done();
}

Task<> UILevelUpController::showNewLocation() {
    // The guard on newLocation keeps the first match. It stays null when no location opens at
    // exactly this level, and onClaim chooses its event by that.
    for (const auto& [id, location] : cachedGameData()->fishingLocations)
        if (!newLocation && location->unlockLevel == levelUpReward->newLevel) newLocation = location;
    if (!newLocation) co_return;

    const auto image = assetManager->loadAsync<Sprite>(GameUIUtils::getPathForLocationImage(*newLocation));
    // outcomeOf waits for the load to end either way, so a failed image does not stop the method:
    // the image event is skipped and the name still goes out.
    co_await outcomeOf(image);
    if (!alive()) co_return;
    if (image.isResolved() && image.result()) onLocationImage(image.result());
    onLocationName(newLocation->localizedName());
}

Task<> UILevelUpController::ShowAsync() {
    // Fired before the base class shows the screen, so that the state is already chosen when it
    // appears.
    fireNextStateEvent();
    return UISimpleSceneController::ShowAsync();
}

void UILevelUpController::fireNextStateEvent() const {
    // Queued features take precedence over both other states. With two queued, this answers
    // showNewFeature until both have been taken out, and then the duel tutorial or the default
    // state.
    if (!unlockedFeatures.empty()) showEvents.showNewFeature();
    else if (ftueManager->isH2hFtue() && !isFtueComplete) showEvents.showH2HFtue();
    else showEvents.showDefault();
}

void UILevelUpController::populateFeatureDetails() {
    if (unlockedFeatures.empty()) return;
    // The entry leaves the queue before the event fires, so a listener that asks for the next
    // state does not get this feature again. It is moved to a local because pop_front destroys the
    // original.
    const FeatureUnlockedDetails feature = std::move(unlockedFeatures.front());
    unlockedFeatures.pop_front();
    featureUnlockedEvent(feature);
}

Task<> UILevelUpController::onClaim() {
    const auto tutorial = ftueManager.get();
    if (!tutorial->isFTUEComplete() && !tutorial->isH2hFtue()) tutorial->sendAnalyticsForFTUEStep("stage2_level_up");

    // Lives in the coroutine's frame, so input stays locked through the flights and is released on
    // the early return too.
    const InputLock lock("CLAIM_LOCK");
    co_await flyRewards();
    if (!alive()) co_return;
    (newLocation ? showEvents.onLocationUnlockedScroll : showEvents.onLocationProgress)();
    // Null if the list was never built, for instance when no locations were loaded.
    if (focusLocation) focusLocation->initiateAnimation(newLocation);
}

// Each screen of several levels gained at once flies in its own level's amounts, never beyond the wallet. One flight
// a counter, since a newer one would cut the first short. A flight cut short has ended all the same.
Task<> UILevelUpController::flyRewards() const {
    const auto header = headerBar();
    if (!header) return Task<>::resolved();
    // Sums are 64-bit so that amount times multiplier cannot overflow an int. Tiles of 100 times 2
    // and 50 times 1 give 250, flown from the first tile that holds coins.
    int64_t coins = 0, cash = 0;
    Handle<RectTransform> coinsFrom, cashFrom;
    for (const auto& tile : rewardItems->visibleSceneNodes) {
        const auto& reward = tile->rewardDescription();
        if (reward->virtualCoins > 0) {
            coins += int64_t(reward->virtualCoins) * reward->multiplier;
            if (!coinsFrom) coinsFrom = tile->itemImageRect();
        }
        if (reward->premium >= 1) {
            cash += int64_t(reward->premium) * reward->multiplier;
            if (!cashFrom) cashFrom = tile->itemImageRect();
        }
    }
    std::vector<Promise<>> flights;
    // If the tiles add up to 250 coins but the header has 180 still to show, 180 fly; with nothing
    // left to show there is no flight.
    if (const auto gain = std::min(coins, header->coinsNotShown()); gain > 0)
        flights.push_back(outcomeOf(header->updateCoinUI(coinsFrom, int(gain))));
    if (const auto gain = std::min(cash, header->premiumNotShown()); gain > 0)
        flights.push_back(outcomeOf(header->updatePremiumUI(cashFrom, int(gain))));
    return whenAll(flights);
}

} // namespace tidelark
