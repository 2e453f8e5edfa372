/*
 * Binds a milestone row to its model and draws the stars, the bar and one of three claim states.
 * setData releases the previous model, then hooks the animation callback and the road updates to
 * the new one; each road update redraws the row. Outside a duel the bar waits at the star count
 * from before the catch until handleAnimateStars sets skipAnimation on the model, after which a
 * redraw uses the current count.
 */
#include "screens/common/widgets/collections_milestone_controller.h"

#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "gameplay/collections/collections_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "screens/common/ui_reward_utils.h"
#include "screens/common/widgets/tournament_reward_items.h"
#include "screens/common/widgets/ui_star_level_controller.h"
#include "services/player/fishing/fish_collection.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/gamedata/fish.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_toolkit/controls/bel_slider.h"
#include "ui_toolkit/controls/currency/currency_update_manager.h"

namespace tidelark {

DESCRIBE(LocationRewardController, Component) {
    FIELD(rewardItems);
    NEEDS(rewardService, fishService);
}

DESCRIBE(CollectionsMilestoneController, Component) {
    FIELDS(OnNotCollected, OnReadyToCollect, OnCollected);
    FIELDS(starTagField, starsNeededField, progressSlider, starSlots, newStars, starAnimations,
           locationRewardController, starController);
    METHOD(onClaimRewards);
    NEEDS(collectionsManager, fishingGameManager);
}

void LocationRewardController::SetData(const Ref<LocationStarRewardItem>& item) {
    rewards = item;
    refreshUI();
}

void LocationRewardController::refreshUI() {
    rewardItems->setData(UIRewardUtils::getFlattenedRewardDescriptionsFromRewardId(
        {rewardService.get(), fishService.get()}, rewards->rewardId));
}

void CollectionsMilestoneController::setData(const Ref<LocationRewardScrollModel>& model) {
    // Runs while data still points to the previous model, because it has to take this row's
    // callback off that one.
    cleanup();
    data = model;
    if (locationRewardController) locationRewardController->SetData(model->rewards);
    if (starTagField) starTagField->setText(std::to_string(model->starPoints));
    // Slots are switched both on and off, as the row may have shown another model before. With 5
    // slots and 3 stars, slots 0 to 2 are on and 3 and 4 are off.
    for (int index = 0; index < std::ssize(starSlots); ++index) starSlots[index]->setActive(index < model->numStars());
    model->onAnimateStars = {this, &CollectionsMilestoneController::handleAnimateStars};
    _roadUpdates = collectionsManager->onStarRoadUpdated.connect(this, &CollectionsMilestoneController::refreshUI);
    refreshUI();
}

bool CollectionsMilestoneController::inDuel() const {
    const auto game = fishingGameManager.get();
    // No game manager counts as not being in a duel.
    return game && game->isInDuelMode();
}

void CollectionsMilestoneController::cleanup() {
    // Clears the markers of the last model; showNewStars only ever shows some and hides none.
    for (const auto& marker : newStars)
        if (marker) marker->hide();
    // Another row may have taken the model over.
    if (data && data->onAnimateStars.owner() == Owner(this)) data->onAnimateStars = {};
    _roadUpdates = {};
}

void CollectionsMilestoneController::refreshUI() {
    // A road update can arrive before the player's collection is there; the row then keeps its
    // look.
    if (!data || !loggedInUser()->fishCollection) return;
    showNewStars();
    if (starController) starController->displayStars(data->originalStars());

    const float progress = progressAt(data->skipAnimation || inDuel() ? data->currentMaxStars : data->originalMaxStars);
    progressSlider->setMinValue(float(data->previousStars));
    progressSlider->setMaxValue(float(data->starPoints));
    progressSlider->SetValue(progress);
    // Value and target get the same number, which leaves the bar no distance to glide until
    // handleAnimateStars sets another target.
    progressSlider->SetSliderTargetValue(progress);
    showState();
}

void CollectionsMilestoneController::showNewStars() {
    // The new stars follow the original ones. With 2 original and 2 new stars, markers 2 and 3
    // show; with only 3 markers in the template, the limit leaves just marker 2.
    const int end = std::min(data->originalStars() + data->newStars(), int(newStars.size()));
    for (int index = data->originalStars(); index < end; ++index) newStars[index]->show();
}

void CollectionsMilestoneController::showState() {
    // At 25 star points and 18 current stars, 7 are missing. Exactly 0 missing counts as reached.
    if (const int missing = data->starPoints - data->currentMaxStars; missing > 0) {
        if (starsNeededField)
            starsNeededField->setText(
                translate("collections.stars-away-color", {{"amount", formatNumber(missing, "N0")}}));
        OnNotCollected();
    } else if (loggedInUser()->fishCollection->hasLocationRewardToClaim(data->location->locationLevel,
                                                                        data->starPoints)) {
        OnReadyToCollect();
    } else {
        // Reached, with nothing left to claim.
        OnCollected();
    }
}

float CollectionsMilestoneController::progressAt(int stars) const {
    // For a stretch from 10 to 25, 18 stays 18, 30 becomes 25 and 4 becomes 10.
    return float(std::max(data->previousStars, std::min(stars, data->starPoints)));
}

Task<> CollectionsMilestoneController::handleAnimateStars() {
    // In a duel refreshUI has already drawn the current count, so there is nothing to move.
    if (data->newStars() < 1 || inDuel()) co_return;
    // Set before the wait, so that a redraw during or after the animation does not put the bar
    // back to the old count.
    data->skipAnimation = true;
    progressSlider->SetSliderTargetValue(progressAt(data->currentMaxStars));
    progressSlider->TweenValue();
    // Only the star animation is awaited, not the bar's own tween.
    if (starAnimations) co_await starAnimations->UpdateCurrencyValue(float(data->newStars()), true, true);
}

void CollectionsMilestoneController::onClaimRewards() {
    // The row changes when the road does, so a refused claim is still offered.
    collectionsManager->claimReward(data->location, data->rewards).done();
}

} // namespace tidelark
