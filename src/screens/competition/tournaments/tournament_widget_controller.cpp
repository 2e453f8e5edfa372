/*
 * Keeps a list of the tournaments still running and shows one of them with its pictures and
 * remaining time. A schedule update or the end of the shown tournament rebuilds the list, and each
 * rebuild calls updateState, which fires the event for locked, none, one or several.
 * goToNextTournament moves through the list, and the periodic ping refreshes the timer. The list,
 * the index and the current tournament are shared by these steps, and the current one may be null.
 */
#include "screens/competition/tournaments/tournament_widget_controller.h"

#include "core/events/event_bus.h"
#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "platform/stable_sort.h"
#include "screens/competition/tournaments/ui_tournaments_controller.h"
#include "screens/lure_school/ui_lure_school_controller.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {

DESCRIBE(TournamentWidgetController, Component) {
    FIELDS(onNoTournaments, onSingleTournament, onMultipleTournaments, onLocked);
    FIELDS(timer, tournamentBackground, tournamentLogo);
    METHODS(goToNextTournament, onGoToTournament, onShowLureSchoolLockedTournamentsFeature);
    NEEDS(lureSchoolService, tournamentService);
}

namespace {

Duration timeLeft(const Ref<TournamentInfo>& tournament) {
    return tournament->config->getEndTime() - TimeUtil::gameTimeNow();
}

// Exactly zero counts as ended, so a tournament drops out at the moment its time is up.
bool hasEnded(const Ref<TournamentInfo>& tournament) {
    return timeLeft(tournament) <= Duration::zero();
}

} // namespace

void TournamentWidgetController::onStart() {
    findPlayableTournaments();
    // The list has to be filled first. The index starts at -1, so this step shows the first
    // tournament; with a single one updateState has already shown it, and the index just wraps
    // back to 0.
    goToNextTournament();
    eventHub().subscribe<TournamentScheduleUpdatedEvent>(this, &TournamentWidgetController::findPlayableTournaments);
    eventHub().subscribe<PeriodicPingEvent>(this, &TournamentWidgetController::updateTimer);
    eventHub().subscribe<LureSchoolUpdatedEvent>(this, &TournamentWidgetController::updateState);
    eventBus().Subscribe<FTUECompleteEvent>(this, &TournamentWidgetController::updateState);
}

void TournamentWidgetController::findPlayableTournaments() {
    playableTournaments = tournamentService->getPlayableUserTournaments(loggedInUser());
    // Ended tournaments must go before updateState runs. One left in as the sole entry would be
    // shown again, found ended by updateTimer and looked up again without end.
    std::erase_if(playableTournaments, hasEnded);
    stableSort(playableTournaments, {},
               [](const auto& tournament) { return tournament->config->categoryConfig->category; });
    updateState();
}

void TournamentWidgetController::updateState() {
    // The lock is tested first, so it wins however many tournaments there are.
    if (lureSchoolService->isLocked(LureSchoolUnlock::Tournaments)) {
        onLocked();
    } else if (playableTournaments.size() == 1) {
        onSingleTournament();
        // A sole tournament is put on show here, so the player need not step to it.
        goToNextTournament();
    } else {
        (playableTournaments.empty() ? onNoTournaments : onMultipleTournaments)();
    }
}

void TournamentWidgetController::goToNextTournament() {
    if (!playableTournaments.empty()) {
        // With three tournaments the index runs 0, 1, 2, 0. The list may have shrunk since the
        // last call: index 4 becomes 5, which is past a list of two, and returns to 0. std::ssize
        // is signed, as the index is.
        if (++currentTournamentIndex >= std::ssize(playableTournaments)) currentTournamentIndex = 0;
        currentTournament = playableTournaments[currentTournamentIndex];
    }
    // With an empty list the tournament already on show stays and is drawn again; with none there
    // is nothing to draw.
    if (!currentTournament) return;
    // A failed picture is ignored, so the other picture and the timer still appear.
    tournamentBackground->setImageUrl(TournamentServiceApi::getTournamentImage(currentTournament, "background"))
        .catch_(noOwner, [] {})
        .done();
    tournamentLogo->setImageUrl(currentTournament->config->imageUrl).catch_(noOwner, [] {}).done();
    // Sets the time at once, without waiting for the next ping.
    updateTimer();
}

void TournamentWidgetController::updateTimer() {
    if (!currentTournament) return;
    timer->setText(TimeUtilFormatter::timeRemainingFormat(timeLeft(currentTournament)));
    if (!hasEnded(currentTournament)) return;
    // Cleared before the search, because findPlayableTournaments may choose a new tournament
    // through updateState, and clearing afterwards would lose it.
    currentTournament = nullptr;
    findPlayableTournaments();
}

Task<> TournamentWidgetController::onGoToTournament() {
    // Asked before loading, with the same scene name as the load below, so the two must change
    // together.
    if (refusesMissingScreen("ui_modalMenu_tournamentsHUB")) co_return;
    co_await SceneUtils::LoadSceneAsyncAndShow<UITournamentsController>("ui_modalMenu_tournamentsHUB");
}

void TournamentWidgetController::onShowLureSchoolLockedTournamentsFeature() {
    // Uses the same unlock that updateState tests, so the message fits the state shown.
    UILureSchoolController::ShowFeatureLockedUI(LureSchoolUnlock::Tournaments);
}

} // namespace tidelark
