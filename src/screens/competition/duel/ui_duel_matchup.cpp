/*
 * Brings a player into a duel and follows the match until its play can begin. Once the screen is
 * shown it joins a new match or resumes the active one, then subscribes to that match's session
 * updates. Each update stores the newest session and queues its events, which a single loop
 * handles in order. A resumed match whose fish are already chosen skips the loop and goes straight
 * to loading the location. The screen is left by raising the matchup state's done event, or, if
 * joining fails, by returning to the fishing scene.
 */
#include "screens/competition/duel/ui_duel_matchup.h"

#include "analytics/analytics_service_api.h"
#include "assets/asset_manager.h"
#include "connection/accounts/social_user_info.h"
#include "connection/service_exception.h"
#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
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
#include "screens/competition/duel/user_card_controller.h"
#include "screens/fishing/scene/ui_fishing_scene_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/fishing/inventory.h"
#include "services/player/gamedata/fish.h"
#include "services/player/h2h/h2h_records.h"
#include "services/player/h2h/h2h_service_api.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "social/users/social_user_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {
namespace {

// Keeps the reload display up for at least this long, even when loading is quicker.
constexpr float reloadMinimumSeconds = 1;
constexpr const char* CANCELLED_MATCH_REQUEST = "CANCELLED_MATCH_REQUEST";

} // namespace

DESCRIBE(UIDuelMatchup::StateEvents) {
    FIELDS(onSearching, onFound, onLocationSelected, onWaitingForOpponent, onReadyToPlay, onReloadJoining,
           onReloadStarting, onSelectLureFtue, onLoading, onLoadingComplete);
}

DESCRIBE(UIDuelMatchup::ContentEvents) {
    FIELDS(onUserFishPick, onOpponentFishPick);
}

DESCRIBE(UIDuelMatchup, UISimpleSceneController) {
    FIELDS(stateEvents, contentEvents, allowCancelEvent, userCard, opponentCard, downloadAssetsController, timer,
           locationName, loadingTextField, locationImage, duelLureSelectors, userProfilePic, opponentProfilePic);
    METHODS(onLureSelected, onCancel, onContinue);
    NEEDS(assetManager, fishService, fishingGameManager, ftueManager, ftueService, gameAssetManager, h2hService,
          socialUserService, userService);
}

DESCRIBE(DuelFishPickView, Component) {
    FIELDS(lure, onShown);
    METHODS(showFish);
}

void DuelFishPickView::showFish(const std::string& fishId) const {
    // With no id or no lure widget nothing changes, and onShown does not fire.
    if (fishId.empty() || !lure) return;
    lure->setData(fishId);
    onShown();
}

Task<> UIDuelMatchup::SetupAsync(Ref<ISetupData> setupData) {
    // Empty when the setup data is of another type, which is why later uses test it first.
    duelMatchState = Handle<DuelMatchupState>(as<DuelMatchupState>(setupData));
    user = userService->getUser();
    // Not awaited, and a failure is ignored: a missing picture must not hold up the setup.
    if (userProfilePic) userProfilePic->setImageUrl(user->profilePicURL).catch_(noOwner, [] {}).done();
    if (loadingTextField) loadingTextField->setText(translate("common.processing"));
    allowCancelEvent(ftueManager->isFTUEComplete());
    // There is no match yet, so the card gets the user's id alone.
    if (userCard) co_await userCard->setUserId(user->id, nullptr, nullptr);
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIDuelMatchup::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    if (isInvalid()) co_return;
    // Started without being awaited, so ShowAsync can finish while the search for an opponent goes
    // on.
    join().done();
}

Task<> UIDuelMatchup::join() {
    Promise<Ref<MatchInfo>> joining;
    // An active match is resumed without the matchup options, since those apply only to a new
    // search.
    if (user->h2hUserData && user->h2hUserData->activeMatch) {
        stateEvents.onReloadJoining();
        reloading = true;
        if (locationName) locationName->setText("...");
        joining = h2hService->resumeMatch();
    } else {
        gameAssetManager->downloadALocationIfNeeded();
        stateEvents.onSearching();
        joining = h2hService->joinMatch(duelMatchState ? duelMatchState->matchupOptions : nullptr);
    }
    // The task ends as soon as the handlers are attached; the result arrives later in joined or
    // joinFailed.
    joining.then(this, &UIDuelMatchup::joined).catch_(this, &UIDuelMatchup::joinFailed).done();
    co_return;
}

void UIDuelMatchup::joined(const Ref<MatchInfo>& joinedMatch) {
    if (isInvalid()) return;
    matchInfo = joinedMatch;
    // Copied into the filter below, so the test does not depend on matchInfo, which later updates
    // replace. Updates for other matches are ignored.
    const std::string matchId = joinedMatch->id;
    eventHub().subscribe<H2HMatchSessionUpdatedEvent>(this, &UIDuelMatchup::handleH2HMatchSessionUpdatedEvent,
                                                      {this, [matchId](const H2HMatchSessionUpdatedEvent& event) {
                                                           return event.matchSession &&
                                                                  event.matchSession->matchInfo->id == matchId;
                                                       }});
}

void UIDuelMatchup::joinFailed(const Error& error) {
    if (isInvalid()) return;
    const auto* refusal = error.as<ServiceApiException>();
    // A cancelled request is an expected end and shows no popup. Any other error is logged and
    // shown, and both cases leave through transitionOut.
    if (refusal && refusal->errorCode == CANCELLED_MATCH_REQUEST) {
        postAnalytics("start-h2h-cancelled", {{"MODE", "h2h"}});
    } else {
        logWarning("UIDuelMatchup: the duel could not start: {}", error.toString());
        postAnalytics("start-h2h-failed", {{"MODE", "h2h"}});
        GenericPopup::show(translate("common.sorry"), translate("game.alert.unable-create")).done();
    }
    transitionOut().done();
}

void UIDuelMatchup::handleH2HMatchSessionUpdatedEvent(const H2HMatchSessionUpdatedEvent& event) {
    // Handed over first, so the state already holds the newest session when onContinue raises its
    // done event.
    if (duelMatchState) duelMatchState->matchSession = event.matchSession;
    matchInfo = event.matchSession->matchInfo;
    // For a resumed match with the choice made or the match complete. reloading stays true here,
    // so later updates take this branch too, and processReload turns the repeats away.
    if (reloading && (event.matchSession->selectedFishCompleteEvent || event.matchSession->matchCompleteEvent())) {
        matchSession = event.matchSession;
        processReload().done();
        return;
    }
    // A resumed match still at the choice goes on like a new one. From here a later
    // selectedFishCompleteEvent is handled by the queue and not by the reload branch.
    reloading = false;
    matchSession = event.matchSession;
    // The first update is the match as it stands, without the events that led there. A duel taken up again in this
    // run has had them already, so its log is played here from the start, or the choice would never be offered.
    const MatchEvents& news =
        std::exchange(heardOfMatch, true) ? event.matchEvents : *matchSession->receivedMatchEvents;
    for (const auto& matchEvent : news) eventsToProcess.push_back(matchEvent);
    processMatchEvents().done();
}

Task<> UIDuelMatchup::processMatchEvents() {
    // Only one loop runs at a time. If an update arrives while onMatchupFound is waiting, its
    // events are just added to the queue, and the running loop reaches them in order.
    if (processingMatchEvents) co_return;
    processingMatchEvents = true;
    while (!eventsToProcess.empty()) {
        // Taken out before it is handled, because the queue can grow during an await; the Ref
        // keeps the event alive meanwhile.
        const auto matchEvent = eventsToProcess.front();
        eventsToProcess.pop_front();
        if (is<H2HMatchStartedEvent>(matchEvent)) {
            co_await onMatchupFound();
        } else if (is<H2HSelectFishStartedEvent>(matchEvent)) {
            onSelectFishStarted(*matchEvent);
        } else if (is<H2HSelectFishCompleteEvent>(matchEvent)) {
            onSelectFishComplete();
        } else if (is<H2HCatchFishStartedEvent>(matchEvent) || is<H2HMatchCompleteEvent>(matchEvent)) {
            // Does nothing while the location is still loading, since play needs it.
            if (environmentLoaded) onContinue();
        }
        if (isInvalid()) co_return;
    }
    processingMatchEvents = false;
}

Task<> UIDuelMatchup::onMatchupFound() {
    // Copied because a later update can replace matchSession during the await below, and the id is
    // used again after it.
    const std::string opponentId = matchSession->opponentUserId;
    // A failure here costs only the opponent's card or picture: it is logged, and onFound can
    // still fire.
    try {
        socialUserService->invalidateSocialUserInfo(opponentId);
        const auto opponentInfo = matchInfo->players.at(matchSession->opponentPlayerIndex);
        if (opponentCard) co_await opponentCard->setUserId(opponentId, nullptr, opponentInfo);
        if (isInvalid()) co_return;
        socialUserService->getSocialUserInfo(opponentId)
            .then(this,
                  [this](const Ref<SocialUserInfo>& info) {
                      if (info && opponentProfilePic)
                          opponentProfilePic->setImageUrl(info->imageUrl).catch_(noOwner, [] {}).done();
                  })
            .catch_(noOwner, [] {})
            .done();
    } catch (const std::exception& error) {
        logWarning("UIDuelMatchup: the opponent's card: {}", error.what());
    }
    // Reads the session after the waits, so a choice completed meanwhile also suppresses the found
    // display.
    if (!matchSession->selectedFishCompleteEvent) stateEvents.onFound();
}

bool UIDuelMatchup::isTutorialDuel() const {
    return user->isH2hFtue && !ftueService->hasStage(FtueServiceApi::H2H_COMPLETE);
}

Task<> UIDuelMatchup::processReload() {
    // Never reset, so the reload runs once for this screen however many updates ask for it.
    if (processingReload) co_return;
    processingReload = true;
    stateEvents.onReloadStarting();
    const auto loading = initLocation();
    if (ftueManager->isH2hFtue()) h2hService->sendClientReadyAction().catch_(noOwner, [] {}).done();
    // Waits for the slower of the two: a load of 0.2 seconds still takes 1 second, and one of 4
    // seconds takes 4.
    co_await whenAll(std::vector{loading, delay(reloadMinimumSeconds)});
    if (isInvalid()) co_return;
    onContinue();
}

void UIDuelMatchup::onCancel() {
    // Does not close the screen itself; joinFailed does that when the pending join ends in an
    // error.
    h2hService->cancelMatch();
}

void UIDuelMatchup::onContinue() {
    if (duelMatchState) duelMatchState->RaiseDoneEvent();
}

Task<> UIDuelMatchup::transitionOut() {
    if (const auto game = fishingGameManager.get()) co_await game->endCurrentGameMode();
    // The screen may have gone during the await, so it is dismissed only if it still exists. The
    // fishing scene is loaded either way, as that call uses no member.
    if (!isInvalid()) DismissAsync().done();
    co_await SceneUtils::LoadSceneAsyncAndShow<UIFishingSceneController>("ui_fishing_default");
}

// Called from both HideAsync and onDestroy, so it has to stand being run twice.
void UIDuelMatchup::cleanup() {
    clientReadyDelayedCall.kill();
    clientReadyDelayedCall = {};
    // The hub may already be gone when the game shuts down, so it is tested before use.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

Task<> UIDuelMatchup::HideAsync() {
    cleanup();
    co_await UISimpleSceneController::HideAsync();
}

void UIDuelMatchup::onDestroy() {
    cleanup();
    UISimpleSceneController::onDestroy();
}

} // namespace tidelark
