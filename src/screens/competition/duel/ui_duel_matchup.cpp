#include "screens/competition/duel/ui_duel_matchup.h"

#include "analytics/analytics_service_api.h"
#include "assets/asset_manager.h"
#include "connection/accounts/social_user_info.h"
#include "connection/service_exception.h"
#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/states/duel/duel_states.h"
#include "platform/log.h"
#include "screens/common/game_ui_utils.h"
#include "screens/competition/duel/user_card_controller.h"
#include "screens/equipment/lures/lure_button_companions.h"
#include "screens/equipment/lures/lure_button_controller.h"
#include "screens/fishing/scene/ui_fishing_scene_controller.h"
#include "screens/menu/download/download_assets_controller.h"
#include "screens/menu/profile/profile_pic_controller.h"
#include "screens/tutorial/ftue_manager.h"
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

constexpr float clientReadyDelaySeconds = 5;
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
}

DESCRIBE(DuelFishPickView, Component) {
    FIELDS(lure, onShown);
    METHODS(showFish);
}

void DuelFishPickView::showFish(const std::string& fishId) const {
    if (fishId.empty() || !lure) return;
    lure->setData(fishId);
    onShown();
}

Task<> UIDuelMatchup::SetupAsync(Ref<ISetupData> setupData) {
    duelMatchState = Handle<DuelMatchupState>(as<DuelMatchupState>(setupData));
    h2hService = getService<H2HServiceApi>();
    fishService = getService<FishServiceApi>();
    socialUserService = getService<SocialUserServiceApi>();
    ftueService = getService<FtueServiceApi>();
    user = getService<UserServiceApi>()->getUser();
    if (userProfilePic) userProfilePic->setImageUrl(user->profilePicURL).catch_(noOwner, [] {}).done();
    if (loadingTextField) loadingTextField->setText(translate("common.processing"));
    allowCancelEvent(FTUEManager::instance()->isFTUEComplete());
    if (userCard) co_await userCard->setUserId(user->id, nullptr, nullptr);
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UIDuelMatchup::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    if (isInvalid()) co_return;
    join().done();
}

Task<> UIDuelMatchup::join() {
    Promise<Ref<MatchInfo>> joining;
    if (user->h2hUserData && user->h2hUserData->activeMatch) {
        stateEvents.onReloadJoining();
        reloading = true;
        if (locationName) locationName->setText("...");
        joining = h2hService->resumeMatch();
    } else {
        GameAssetManager::instance()->downloadALocationIfNeeded();
        stateEvents.onSearching();
        joining = h2hService->joinMatch(duelMatchState ? duelMatchState->matchupOptions : nullptr);
    }
    joining.then(this, &UIDuelMatchup::joined).catch_(this, &UIDuelMatchup::joinFailed).done();
    co_return;
}

void UIDuelMatchup::joined(const Ref<MatchInfo>& joinedMatch) {
    if (isInvalid()) return;
    matchInfo = joinedMatch;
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
    if (duelMatchState) duelMatchState->matchSession = event.matchSession;
    matchInfo = event.matchSession->matchInfo;
    if (reloading && (event.matchSession->selectedFishCompleteEvent || event.matchSession->matchCompleteEvent())) {
        matchSession = event.matchSession;
        processReload().done();
        return;
    }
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
    if (processingMatchEvents) co_return;
    processingMatchEvents = true;
    while (!eventsToProcess.empty()) {
        const auto matchEvent = eventsToProcess.front();
        eventsToProcess.pop_front();
        if (is<H2HMatchStartedEvent>(matchEvent)) {
            co_await onMatchupFound();
        } else if (is<H2HSelectFishStartedEvent>(matchEvent)) {
            onSelectFishStarted(*matchEvent);
        } else if (is<H2HSelectFishCompleteEvent>(matchEvent)) {
            onSelectFishComplete();
        } else if (is<H2HCatchFishStartedEvent>(matchEvent) || is<H2HMatchCompleteEvent>(matchEvent)) {
            if (environmentLoaded) onContinue();
        }
        if (isInvalid()) co_return;
    }
    processingMatchEvents = false;
}

Task<> UIDuelMatchup::onMatchupFound() {
    const std::string opponentId = matchSession->opponentUserId;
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
    if (!matchSession->selectedFishCompleteEvent) stateEvents.onFound();
}

bool UIDuelMatchup::isTutorialDuel() const {
    return user->isH2hFtue && !ftueService->hasStage(FtueServiceApi::H2H_COMPLETE);
}

void UIDuelMatchup::onSelectFishStarted(const MatchEvent& event) {
    const auto& started = static_cast<const H2HSelectFishStartedEvent&>(event);
    lureSelectionExpireTime = started.expireTime;
    std::vector<Ref<Fish>> options;
    for (const auto& fishId : valueOr(started.playerFishOptions, user->id))
        if (const auto fish = fishService->getFish(fishId)) options.push_back(fish);
        else logWarning("UIDuelMatchup: an unknown fish is offered: {}", fishId);
    if (!isTutorialDuel()) ShuffleListExtension::Shuffle(options);

    for (std::size_t index = 0; index < duelLureSelectors.size(); ++index) {
        const auto& slot = duelLureSelectors[index];
        if (!slot) continue;
        // A slot with no fish to offer stays out of the choice.
        slot->node()->setActive(index < options.size());
        if (index >= options.size()) continue;
        const auto& fish = options[index];
        slot->lureButton->setData(fish);
        slot->setInteractable(bool(fishService->getUserLure(user, fish->id)));
        if (slot->lureCollectionStat) slot->lureCollectionStat->setData(fish, matchInfo->locationId);
    }
    initLocation().done();

    const bool tutorialMatch = user->isH2hFtue && !FTUEManager::instance()->isPlayH2hMatchComplete();
    if (!matchSession->selectedFishCompleteEvent)
        tutorialMatch ? stateEvents.onSelectLureFtue() : stateEvents.onLocationSelected();
    if (!countdownRunning) {
        countdownRunning = true;
        eventHub().subscribe<PeriodicPingEvent>(this, &UIDuelMatchup::showCountdown);
    }
    showCountdown();
}

void UIDuelMatchup::showCountdown() {
    if (timer)
        timer->setText(TimeUtilFormatter::timeRemainingFormatSS(lureSelectionExpireTime - TimeUtil::gameTimeNow()));
}

void UIDuelMatchup::localizeText() {
    if (shownLocationId.empty() || !locationName || !fishService) return;
    if (const auto location = fishService->getFishingLocationConfig(shownLocationId))
        locationName->setText(location->localizedName());
}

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
    } else if (!FishingGameManager::instance()->GetCurrentEnvironment()) {
        co_await FishingGameManager::instance()->LoadLocation(location->id);
    }
    if (isInvalid()) co_return;
    environmentLoaded = true;
    checkIsReady();
}

Task<> UIDuelMatchup::downloadMatchAssets(std::string locationId) {
    const auto assets = GameAssetManager::instance()->getDLCAssetsForLocation(locationId);
    stateEvents.onLoading();
    if (loadingTextField) loadingTextField->setText(translate("common.downloading-location"));
    if (AssetManager::instance()->downloadRequiredForAssets(assets) && downloadAssetsController) {
        Promise<> downloaded;
        downloadAssetsController->downloadAssets(assets, downloaded, false);
        co_await downloaded;
    }
    co_await GameUIUtils::setEnvironment(locationId);
}

void UIDuelMatchup::onLureSelected(int index) {
    if (index < 0 || index >= int(duelLureSelectors.size()) || !duelLureSelectors[index] || fishSelected) return;
    setAllSlotsEnabled(false);
    currentDuelLureSelector = duelLureSelectors[index];
    const auto fish = currentDuelLureSelector->lureButton->GetFishData();
    if (!fish) return;
    FTUEManager::instance()->onH2HFishSelected();
    matchSession->localUsersAssignedTargetFishId = fish->id;
    h2hService->sendSelectFishAction(fish->id).then(this, &UIDuelMatchup::onPlayerFishKnown).done();
}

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

void UIDuelMatchup::checkIsReady() {
    if (!fishSelected || isInvalid()) return;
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

void UIDuelMatchup::checkReadyActionSent() {
    if (readySent || !fishSelected || !opponentFishSelected || !environmentLoaded) return;
    if (matchSession->matchCompleteEvent() || matchSession->catchFishStartedEvent()) return onContinue();
    if (!isTutorialDuel()) h2hService->sendClientReadyAction().done();
    else onContinue();
    readySent = true;
}

Task<> UIDuelMatchup::processReload() {
    if (processingReload) co_return;
    processingReload = true;
    stateEvents.onReloadStarting();
    const auto loading = initLocation();
    if (FTUEManager::instance()->isH2hFtue()) h2hService->sendClientReadyAction().catch_(noOwner, [] {}).done();
    co_await whenAll(std::vector{loading, delay(reloadMinimumSeconds)});
    if (isInvalid()) co_return;
    onContinue();
}

void UIDuelMatchup::onCancel() {
    h2hService->cancelMatch();
}

void UIDuelMatchup::onContinue() {
    if (duelMatchState) duelMatchState->RaiseDoneEvent();
}

Task<> UIDuelMatchup::transitionOut() {
    if (const auto game = FishingGameManager::instance()) co_await game->endCurrentGameMode();
    if (!isInvalid()) DismissAsync().done();
    co_await SceneUtils::LoadSceneAsyncAndShow<UIFishingSceneController>("ui_fishing_default");
}

void UIDuelMatchup::cleanup() {
    clientReadyDelayedCall.kill();
    clientReadyDelayedCall = {};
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
