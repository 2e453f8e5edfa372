// The matchup's choice of target fish against the clock, the load of the lake, and the ready that ends it.
#include "assets/asset_manager.h"
#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/text/label.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/duel/duel_states.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "platform/log.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/widgets/download_assets_controller.h"
#include "screens/common/widgets/lure_button_companions.h"
#include "screens/common/widgets/lure_button_controller.h"
#include "screens/common/widgets/profile_pic_controller.h"
#include "screens/competition/duel/ui_duel_matchup.h"
#include "screens/competition/duel/user_card_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/fishing/inventory.h"
#include "services/player/gamedata/fish.h"
#include "services/player/h2h/h2h_service_api.h"
#include "services/player/user.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {
namespace {

// Counted from the moment both fish are known, see `checkIsReady`.
constexpr float clientReadyDelaySeconds = 5;

} // namespace

// Fills the slots, starts loading the lake without waiting for it, and starts the countdown. The
// cast is unchecked, so this handler may be bound only to the event that starts the fish
// selection.
void UIDuelMatchup::onSelectFishStarted(const MatchEvent& event) {
    const auto& started = static_cast<const H2HSelectFishStartedEvent&>(event);
    lureSelectionExpireTime = started.expireTime;
    std::vector<Ref<Fish>> options;
    // Unknown fish are dropped and the later ones move up, so there may be fewer options than the
    // event offered.
    for (const auto& fishId : valueOr(started.playerFishOptions, user->id))
        if (const auto fish = fishService->getFish(fishId)) options.push_back(fish);
        else logWarning("UIDuelMatchup: an unknown fish is offered: {}", fishId);
    // A tutorial duel keeps the fish in the order they were offered.
    if (!isTutorialDuel()) ShuffleListExtension::Shuffle(options);

    // Slots and options are paired by index. With three slots and two options, slots 0 and 1 are
    // filled and slot 2 is hidden; options beyond the last slot are not shown.
    for (std::size_t index = 0; index < duelLureSelectors.size(); ++index) {
        const auto& slot = duelLureSelectors[index];
        if (!slot) continue;
        // A slot with no fish to offer stays out of the choice.
        slot->node()->setActive(index < options.size());
        if (index >= options.size()) continue;
        const auto& fish = options[index];
        slot->lureButton->setData(fish);
        // A fish whose lure the user does not have is still shown, but cannot be picked.
        slot->setInteractable(bool(fishService->getUserLure(user, fish->id)));
        if (slot->lureCollectionStat) slot->lureCollectionStat->setData(fish, matchInfo->locationId);
    }
    initLocation().done();

    const bool tutorialMatch = user->isH2hFtue && !ftueManager->isPlayH2hMatchComplete();
    // A session that already holds the completed selection must not be taken back to the choosing
    // state.
    if (!matchSession->selectedFishCompleteEvent)
        tutorialMatch ? stateEvents.onSelectLureFtue() : stateEvents.onLocationSelected();
    // The flag keeps a repeated start event from subscribing twice; such an event only moves the
    // expiry time. The direct call below draws the time at once instead of at the next ping.
    if (!countdownRunning) {
        countdownRunning = true;
        eventHub().subscribe<PeriodicPingEvent>(this, &UIDuelMatchup::showCountdown);
    }
    showCountdown();
}

// The remaining time is worked out afresh from the expiry time on each ping, so a late or missed
// ping causes no drift.
void UIDuelMatchup::showCountdown() {
    if (timer)
        timer->setText(TimeUtilFormatter::timeRemainingFormatSS(lureSelectionExpireTime - TimeUtil::gameTimeNow()));
}

// May run before the lake is known; `initLocation` writes the name itself once it is.
void UIDuelMatchup::localizeText() {
    if (shownLocationId.empty() || !locationName || !fishService) return;
    if (const auto location = fishService->getFishingLocationConfig(shownLocationId))
        locationName->setText(location->localizedName());
}

// Brings the lake in by one of three ways: a full download and switch when the user's selected
// location is another one or none, a plain load when it is the right one but no environment
// stands, and nothing when both are in place. A failed lookup or download leaves through
// `transitionOut` with `environmentLoaded` still false, which holds back the ready action.
Task<> UIDuelMatchup::initLocation() {
    const auto location = fishService->getFishingLocationConfig(matchInfo->locationId);
    if (!location) {
        logError("UIDuelMatchup: the match's location {} is unknown", matchInfo->locationId);
        co_return co_await transitionOut();
    }
    if (locationImage)
        locationImage->setResourceImageDefaultOnFail(GameUIUtils::getPathForLocationImage(*location)).done();
    if (locationName) locationName->setText(location->localizedName());
    shownLocationId = location->id;

    const auto selected = user->inventory->selectedUserLocation;
    if (!selected || selected->locationId != location->id) {
        if (const Error error = co_await outcomeOf(downloadMatchAssets(location->id))) {
            logWarning("UIDuelMatchup: the match's location could not be loaded: {}", error.toString());
            co_return co_await transitionOut();
        }
        if (isInvalid()) co_return;
        stateEvents.onLoadingComplete();
        if (loadingTextField) loadingTextField->setText(translate("common.processing"));
    } else if (!fishingGameManager->GetCurrentEnvironment()) {
        co_await fishingGameManager->LoadLocation(location->id);
    }
    // The load may have outlasted this screen.
    if (isInvalid()) co_return;
    environmentLoaded = true;
    // Both picks may have been made while the lake was loading, so the readiness is looked at
    // again here.
    checkIsReady();
}

// The id is taken by value because it is used again after the download has suspended the
// coroutine.
Task<> UIDuelMatchup::downloadMatchAssets(std::string locationId) {
    const auto assets = gameAssetManager->getDLCAssetsForLocation(locationId);
    stateEvents.onLoading();
    if (loadingTextField) loadingTextField->setText(translate("common.downloading-location"));
    // Without a needed download, or without a controller to show it, the environment is set
    // straight away.
    if (assetManager->downloadRequiredForAssets(assets) && downloadAssetsController) {
        Promise<> downloaded;
        downloadAssetsController->downloadAssets(assets, downloaded, false);
        co_await downloaded;
    }
    co_await GameUIUtils::setEnvironment(fishingGameManager.get(), fishService.get(), gameAssetManager.get(),
                                         locationId);
}

// Does nothing for an index outside the slots, for an empty slot, or once the player's fish is
// known.
void UIDuelMatchup::onLureSelected(int index) {
    if (index < 0 || index >= int(duelLureSelectors.size()) || !duelLureSelectors[index] || fishSelected) return;
    setAllSlotsEnabled(false);
    currentDuelLureSelector = duelLureSelectors[index];
    const auto fish = currentDuelLureSelector->lureButton->GetFishData();
    if (!fish) return;
    ftueManager->onH2HFishSelected();
    // Written before the action is sent, since `onPlayerFishKnown` reads the pick from the
    // session. `fishSelected` turns true only when the send has completed.
    matchSession->localUsersAssignedTargetFishId = fish->id;
    h2hService->sendSelectFishAction(fish->id).then(this, &UIDuelMatchup::onPlayerFishKnown).done();
}

// Settles on the slot to highlight: the one the player picked, else the one that shows the
// assigned fish, else the second. That slot is then given the assigned fish, so the session's
// choice is what is shown even where the player picked nothing.
void UIDuelMatchup::onSelectFishComplete() {
    if (EventHub::instanceValid()) eventHub().unsubscribe<PeriodicPingEvent>(this);
    countdownRunning = false;
    const std::string& assigned = matchSession->localUsersAssignedTargetFishId;
    auto slot = currentDuelLureSelector;
    if (!slot) {
        for (const auto& candidate : duelLureSelectors) {
            const auto fish = candidate ? candidate->lureButton->GetFishData() : nullptr;
            if (fish && fish->id == assigned) {
                slot = candidate;
                break;
            }
        }
    }
    if (!slot && duelLureSelectors.size() > 1) slot = duelLureSelectors[1];
    if (slot) {
        slot->node()->show();
        slot->lureButton->setData(assigned);
        slot->setLureSelected();
        currentDuelLureSelector = slot;
    }
    onPlayerFishKnown();
    onOpponentFishKnown();
    setAllSlotsEnabled(false);
}

void UIDuelMatchup::onPlayerFishKnown() {
    // Also reached when a send completes, by which time the screen may be gone.
    if (isInvalid()) return;
    fishSelected = true;
    contentEvents.onUserFishPick(matchSession->localUsersAssignedTargetFishId);
    checkIsReady();
}

void UIDuelMatchup::onOpponentFishKnown() {
    opponentFishSelected = true;
    contentEvents.onOpponentFishPick(matchSession->opponentAssignedTargetFishId);
    checkIsReady();
}

void UIDuelMatchup::setAllSlotsEnabled(bool enabled) const {
    for (const auto& slot : duelLureSelectors)
        if (slot) slot->setButtonEnabled(enabled);
}

// Called whenever a pick or the lake becomes known, in whatever order they arrive. The first call
// with both fish known starts the delay, and calls during it send nothing. If the lake takes 8
// seconds from then, the delay ends at 5 and finds the lake missing; the call from `initLocation`
// at 8 sees the expired flag and goes straight on to the ready action.
void UIDuelMatchup::checkIsReady() {
    if (!fishSelected || isInvalid()) return;
    // Once the catching has started, the waiting and ready states are no longer raised.
    if (!matchSession->catchFishStartedEvent())
        opponentFishSelected ? stateEvents.onReadyToPlay() : stateEvents.onWaitingForOpponent();
    if (!clientReadyDelayedCall && !clientReadyDelayedCallExpired && opponentFishSelected) {
        clientReadyDelayedCall = realDelayedCall(this, clientReadyDelaySeconds, [this] {
            clientReadyDelayedCallExpired = true;
            checkReadyActionSent();
        });
        return;
    }
    if (clientReadyDelayedCallExpired) checkReadyActionSent();
}

// Needs both fish and the lake, and passes only until `readySent` is set.
void UIDuelMatchup::checkReadyActionSent() {
    if (readySent || !fishSelected || !opponentFishSelected || !environmentLoaded) return;
    // The match has already moved on, so the screen continues without sending a ready action.
    if (matchSession->matchCompleteEvent() || matchSession->catchFishStartedEvent()) return onContinue();
    if (!isTutorialDuel()) h2hService->sendClientReadyAction().done();
    else onContinue();
    readySent = true;
}

} // namespace tidelark
