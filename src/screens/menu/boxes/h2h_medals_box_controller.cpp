/*
 * Shows how full the medals bag is, and claims it when it is ready. refreshState picks one of
 * three states and raises its event, then updateDisplay sends the texts. Medals won in a duel are
 * counted by the game manager in medalsToAnimate, and showMedals hands them to an animation that
 * reports each landing through incrementMedalsEarned. While that runs, animating holds back the
 * plain progress text, so the total is not given away early.
 */
#include "screens/menu/boxes/h2h_medals_box_controller.h"

#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "gameplay/fishing_game_manager.h"
#include "screens/rewards/reveal/multi_reward_claimer.h"
#include "services/player/user_service_api.h"
#include "services/progression/mystery_boxes/mystery_box_service_api.h"
#include "services/progression/seasons/reward_season_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_toolkit/messengers/event_messenger.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(H2HMedalsBoxController::StateEvents) {
    FIELDS(onProgress, onCooldown, onReady, onOneMedalEarned, onTwoMedalsEarned, onThreeMedalsEarned);
}

DESCRIBE(H2HMedalsBoxController::ContentEvents) {
    FIELDS(onProgressText, onProgressPercent, onTimerText, onTooltipText);
}

DESCRIBE(H2HMedalsBoxController, Component) {
    FIELDS(medalToolTip, stateEvents, contentEvents);
    METHODS(onButtonPress, refreshState, incrementMedalsEarned);
    NEEDS(fishingGameManager, mysteryBoxService, userService);
}

namespace {

using State = H2HMedalsBoxController::MysteryBoxSlotState;

const MysteryBoxUserData& boxes() {
    return *loggedInUser()->mysteryBoxUserData;
}

} // namespace

void H2HMedalsBoxController::activate() {
    MainMenuBoxWidget::activate();
    // A season pass changes how many medals the bag needs.
    eventHub().subscribe<UserRewardSeasonDataUpdatedEvent>(this, &H2HMedalsBoxController::refreshState);
}

void H2HMedalsBoxController::deactivate() {
    MainMenuBoxWidget::deactivate();
    abandonFlyIn();
}

// Clearing the shared count as well as the flag means that the next activation shows the full
// total, and does not play the same medals again.
void H2HMedalsBoxController::abandonFlyIn() {
    if (const auto game = fishingGameManager.get()) game->medalsToAnimate = 0;
    animating = false;
}

// A claimable bag wins over a cooldown, and progress is what remains when neither holds.
void H2HMedalsBoxController::refreshState() {
    if (mysteryBoxService->canClaimMedalsBag(loggedInUser())) {
        mysteryBoxSlotState = State::READY;
        stateEvents.onReady();
    } else if (boxes().isInLockedCooldown()) {
        mysteryBoxSlotState = State::COOLDOWN;
        stateEvents.onCooldown();
    } else {
        mysteryBoxSlotState = State::IN_PROGRESS;
        stateEvents.onProgress();
    }
    updateDisplay();
}

void H2HMedalsBoxController::onPing() {
    // The countdown is the one text here that changes with time alone, so the other states ignore
    // the ping.
    if (mysteryBoxSlotState == State::COOLDOWN) updateDisplay();
}

void H2HMedalsBoxController::updateDisplay() {
    showMedals();
    if (mysteryBoxSlotState != State::COOLDOWN) return;
    const auto remaining = boxes().medalsBagEligibleTime.value_or(Instant()) - TimeUtil::now();
    contentEvents.onTimerText(TimeUtilFormatter::timeRemainingFormat(remaining));
    // Once the eligible time has passed, the state is chosen again without waiting for a box
    // update. At exactly zero the timer text still stands.
    if (remaining < Duration::zero()) refreshState();
}

void H2HMedalsBoxController::showMedals() {
    // A refresh during the fly-in must neither start it a second time nor write the final total
    // over the running count.
    if (animating) return;
    const auto game = fishingGameManager.get();
    const int flying = game ? game->medalsToAnimate : 0;
    if (flying < 1) return showProgress(boxes().medals);
    animating = true;
    if (flying == 1) stateEvents.onOneMedalEarned();
    else if (flying == 2) stateEvents.onTwoMedalsEarned();
    else if (flying == 3) stateEvents.onThreeMedalsEarned();
}

void H2HMedalsBoxController::incrementMedalsEarned() {
    // A medal may still land after the menu was hidden and the fly-in abandoned.
    const auto game = fishingGameManager.get();
    if (!animating || !game) return;
    // The stored total already includes the medals in flight, so those are taken off. With 5
    // medals stored and 2 flying, the first landing leaves 1 in flight and shows 4, and the second
    // shows 5.
    const int flying = --game->medalsToAnimate;
    animating = flying > 0;
    showProgress(boxes().medals - flying);
    if (animating) updateDisplay();
    else refreshState();
}

void H2HMedalsBoxController::showProgress(int medals) const {
    const int required = userService->getMedalsRequired();
    contentEvents.onProgressText(fmt::format("{}/{}", medals, required));
    // A requirement of zero gives a full bar instead of a division by zero; 3 medals of 4 give
    // 0.75.
    contentEvents.onProgressPercent(required > 0 ? float(medals) / float(required) : 1);
}

void H2HMedalsBoxController::onButtonPress() {
    if (mysteryBoxSlotState == State::READY) {
        claim().done();
    } else {
        contentEvents.onTooltipText(
            translate("h2h.mb-tooltip", {{"amount", std::to_string(userService->getMedalsRequired())}}));
        medalToolTip->SendMessages();
    }
}

Task<> H2HMedalsBoxController::claim() {
    const InputLock lock("MEDALS_BOX_SLOT_INPUT_LOCK", BusyIndicator::Allowed);
    const auto contents = co_await mysteryBoxService->claimMedalRewards(loggedInUser());
    // The reveal is started but not awaited, so the lock ends with this method and does not last
    // through the reveal.
    makeRef<MultiRewardClaimer>(contents)->run().done();
}

} // namespace tidelark
