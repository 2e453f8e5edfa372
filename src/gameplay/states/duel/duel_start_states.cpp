/*
 * Opens a duel with the matchup screen and then provides the rest between casts. The ready state
 * finds its view and reads the reminder setting once at load, then refreshes the session and shows
 * its screens at each entry. Its duel display is loaded on the first entry and kept across exits,
 * so later states can find it in the scene; it is dismissed at unload. The boost reminder is
 * weighed after the screens are up.
 */
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "gameplay/fishing_game_manager.h"
#include "gameplay/game_screens.h"
#include "gameplay/states/duel/duel_states.h"
#include "gameplay/states/ready_state.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "services/player/client_settings.h"
#include "services/player/h2h/h2h_service_api.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

Task<> DuelMatchupState::OnEnterStateAsync() {
    co_await GameState::OnEnterStateAsync();
    _matchupScene = co_await gameScreens().showDuelMatchup(this);
}

void DuelMatchupState::OnExitState() {
    GameState::OnExitState();
    if (_matchupScene) _matchupScene->DismissAsync().done();
}

void DuelReadyState::Load() {
    const auto game = FishingGameManager::instance();
    // Connected from Load to Unload, not per entry, so a boost change during another state of the
    // duel also cancels the reminder.
    game->OnBoostUpdated.connect(this, &DuelReadyState::handleBoostsUpdatedEvent);
    userService = getService<UserServiceApi>();
    _h2hService = getService<H2HServiceApi>();
    currentMatchSession = _h2hService->getCurrentMatchSession();
    _readyStateUI = findComponent<ReadyView>(Include::Inactive);
    if (_readyStateUI) screenOf(_readyStateUI)->SetupAsync().done();
    const auto settings = userService->getUser()->clientSettings;
    allowToShowBoostReminder = settings && settings->analytics.h2h_boost_reminder_count > 0;
}

Task<> DuelReadyState::OnEnterStateAsync() {
    co_await GameState::OnEnterStateAsync();
    currentMatchSession = _h2hService->getCurrentMatchSession();
    isExiting = false;
    // Disconnecting first keeps a repeated entry from connecting twice, which would raise the end
    // twice for one press.
    FishingGameManager::instance()->OnCastButtonPressed.disconnect(this);
    FishingGameManager::instance()->OnCastButtonPressed.connect(this, &DuelReadyState::HandleCastButtonPressed);

    if (_readyStateUI) {
        _readyStateUI->SetState(this);
        co_await screenOf(_readyStateUI)->ShowAsync();
    }
    if (isInvalid()) co_return;
    if (_uiDuelMainMenu) co_await screenOf(_uiDuelMainMenu)->ShowAsync();
    else _uiDuelMainMenu = co_await SceneUtils::LoadSceneAsyncAndShow<DuelHud>("ui_h2h_main_menu", this);
    if (isValid()) showBoostReminderIfDue();
}

void DuelReadyState::showBoostReminderIfDue() {
    if (!_uiDuelMainMenu || !allowToShowBoostReminder || !currentMatchSession) return;
    const auto started = currentMatchSession->matchStartedEvent();
    if (!started) return;
    const Duration sinceStart = TimeUtil::now() - started->timestamp;
    // The age must exceed the limit; an age exactly equal to it shows nothing yet. A later entry
    // checks again.
    if (sinceStart <= Duration::fromSeconds(FTUEManager::H2H_BOOST_REMINDER_TIME)) return;

    const auto settings = userService->getUser()->clientSettings;
    // The stored count limits reminders across duels and the flag limits them to one per load. A
    // count of 3 becomes 2 here, and the next reminder needs a new Load.
    settings->analytics.h2h_boost_reminder_count -= 1;
    userService->updateClientSettings(settings).done();
    _uiDuelMainMenu->ShowH2HBoostReminder();
    allowToShowBoostReminder = false;
}

void DuelReadyState::handleBoostsUpdatedEvent() {
    allowToShowBoostReminder = false;
    if (const auto settings = userService ? userService->getUser()->clientSettings : nullptr) {
        // At zero, Load no longer allows the reminder, so one boost change stops it for later
        // duels as well.
        settings->analytics.h2h_boost_reminder_count = 0;
        userService->updateClientSettings(settings).done();
    }
    if (_uiDuelMainMenu) _uiDuelMainMenu->HideH2HBoostReminder();
}

void DuelReadyState::OnExitState() {
    GameState::OnExitState();
    if (const auto game = FishingGameManager::instance()) game->OnCastButtonPressed.disconnect(this);
    // Only the ready view goes; the duel display stays for the states that follow.
    if (_readyStateUI) screenOf(_readyStateUI)->DismissAsync().done();
}

void DuelReadyState::Unload() {
    if (FishingGameManager::instanceValid()) FishingGameManager::instance()->OnBoostUpdated.disconnect(this);
    if (_uiDuelMainMenu) screenOf(_uiDuelMainMenu)->DismissAsync().done();
    if (_readyStateUI) screenOf(_readyStateUI)->DismissAsync().done();
    GameState::Unload();
}

} // namespace tidelark
