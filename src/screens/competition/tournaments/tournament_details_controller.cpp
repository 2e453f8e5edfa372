/*
 * Shows one tournament's pictures, remaining time, leaderboard and fish. init waits for the scroll
 * lists, and setTournament may come before or after it: whichever is later triggers the refresh.
 * The refresh starts the leaderboard and the fish as separate tasks, each with its own guard
 * against results for a tournament that has been replaced. While the view is enabled, a periodic
 * ping keeps the time text current.
 */
#include "screens/competition/tournaments/tournament_details_controller.h"

#include "analytics/analytics_service_api.h"
#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/competition/tournaments/tournament_reward_table.h"
#include "screens/competition/tournaments/tournament_rows.h"
#include "screens/competition/tournaments/tournament_ui_util.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE(TournamentDetailsController, Component) {
    FIELDS(onLeaderboard, onNoLeaderboard, backgroundImage, logoImage, leaderboardScrollAdapter, fishScrollAdapter,
           rewardsScrollAdapter, endsInField);
    METHODS(onRewardsPressed, RefreshLeaderboardState);
    NEEDS(analyticsService, fishService, tournamentService, userService);
}

DESCRIBE(UITournamentDetailsController, UISimpleSceneController) {
    FIELD(tournamentDetailsView);
}

Ref<TournamentConfig> TournamentDetailsController::tournamentConfig() const {
    return tournamentViewModel ? tournamentViewModel->tournamentConfig : nullptr;
}

// Null until a model is set, so callers that run early have to test the result or be reached only
// after a refresh.
Ref<TournamentInfo> TournamentDetailsController::tournament() const {
    return tournamentViewModel ? tournamentViewModel->tournament : nullptr;
}

Task<> TournamentDetailsController::init() {
    if (const auto analytics = analyticsService.get())
        analytics->postGeneralEventWithDefaultUser("enter-menu", "MENU", "TOURNAMENT_DETAILS");
    std::vector<Promise<>> lists{waitUntil(this, [this] { return fishScrollAdapter->IsInitialized(); }),
                                 waitUntil(this, [this] { return leaderboardScrollAdapter->IsInitialized(); })};
    // The rewards list is optional in the layout, unlike the other two, which are waited for
    // without a test.
    if (rewardsScrollAdapter)
        lists.push_back(waitUntil(this, [this] { return rewardsScrollAdapter->IsInitialized(); }));
    co_await whenAll(lists);
    // A model set during the wait was only stored, so it is shown now.
    if (tournamentViewModel) refresh();
    initialized = true;
}

void TournamentDetailsController::setTournament(const Ref<TournamentListViewModel>& model) {
    tournamentViewModel = model;
    if (initialized) refresh();
}

// Without a config the view stays as it is. The two loads are not awaited, so a slow leaderboard
// does not delay the fish.
void TournamentDetailsController::refresh() {
    const auto config = tournamentConfig();
    if (!config) return;
    TournamentUIUtil::showPictures(config, backgroundImage, logoImage);
    updateTimer();
    setupLeaderboards().done();
    setupFish().done();
}

// Goes by the rows in the list, so it has to be called after they are reset.
void TournamentDetailsController::RefreshLeaderboardState() {
    (leaderboardScrollAdapter->data.Count() > 0 ? onLeaderboard : onNoLeaderboard)();
}

Task<> TournamentDetailsController::setupLeaderboards() {
    // Remembered to recognise, after the request, whether another model has been set in the
    // meantime.
    const auto shown = tournamentViewModel;
    const auto config = tournamentConfig();
    const auto info = tournament();
    const auto user = loggedInUser();
    // A player who has not entered this tournament gets an empty list and the event for no
    // leaderboard, and no request is sent.
    if (!user->tournamentUserData || !user->tournamentUserData->activeEntries.contains(info->id)) {
        leaderboardScrollAdapter->data.ResetItems({});
        RefreshLeaderboardState();
        co_return;
    }

    const Handle<TournamentDetailsController> self = this;
    const auto request = tournamentService->getTournamentLeaderboard(info->id, config->getActiveStageIndex());
    if (co_await outcomeOf(request)) co_return;
    // An answer for a tournament that is no longer shown would fill its list with another's players.
    if (!self || self->tournamentViewModel != shown) co_return;

    const auto leaderboard = request.result();
    // Free places appear as rows without an entry: 12 entrants with a maximum of 50 add 38 of
    // them.
    while (std::ssize(leaderboard->entries) < config->categoryConfig->maxParticipants)
        leaderboard->entries.push_back(nullptr);
    const auto userId = userService->getUserId();
    std::vector<Ref<SimpleBaseModel>> rows;
    int userRow = -1;
    for (const auto& entry : leaderboard->entries) {
        auto row = makeRef<TournamentLeaderboardViewModel>();
        row->template_ = "ui_tournaments_item_leaderboardRow";
        row->entry = entry;
        row->rank = entry ? entry->rank : std::nullopt;
        row->isUserRow = entry && entry->userId == userId;
        // This is the position in the list, counted from 0, and not the rank: the third entry
        // gives 2. It stays -1 when the player is not listed.
        if (row->isUserRow && userRow < 0) userRow = int(rows.size());
        rows.push_back(row);
    }
    leaderboardScrollAdapter->data.ResetItems(rows);
    RefreshLeaderboardState();
    leaderboardScrollAdapter->stopMovement();

    co_await nextFrame();
    // The controller may be gone or the list refilled after the frame, so the row is checked
    // against the current count before scrolling.
    if (!self || userRow < 0 || userRow >= self->leaderboardScrollAdapter->data.Count()) co_return;
    const auto list = self->leaderboardScrollAdapter;
    // The callback holds the list's handle and not the controller, and tests it because the list
    // may disappear before the scroll ends.
    list->ScrollTo(userRow, false, false, true)
        .then(noOwner,
              [list] {
                  if (list) list->stopMovement();
              })
        .done();
}

Task<> TournamentDetailsController::setupFish() {
    // The old source is cancelled before emplace replaces it, since afterwards the earlier fill
    // could no longer be reached.
    if (cancellationTokenSource) cancellationTokenSource->cancel();
    cancellationTokenSource.emplace();
    const auto token = cancellationTokenSource->token();
    const auto entry = tournamentService->getUserTournamentEntry(tournament()->id);
    co_await TournamentUIUtil::populateFish(
        fishScrollAdapter,
        TournamentUIUtil::getElligibleFish(*fishService, tournamentConfig(), entry, tournamentViewModel), token);
}

// Called by each refresh and by each ping, which can arrive before a tournament has been set.
void TournamentDetailsController::updateTimer() {
    if (const auto config = tournamentConfig()) endsInField->setText(TournamentUIUtil::endTimeText(*config));
}

void TournamentDetailsController::onRewardsPressed() {
    if (const auto config = tournamentConfig()) TournamentRewardTable::open(*config);
}

void TournamentDetailsController::onEnable() {
    // Enabling and disabling can happen when no event hub exists, so its presence is tested first.
    if (EventHub::instanceValid())
        eventHub().subscribe<PeriodicPingEvent>(this, &TournamentDetailsController::updateTimer);
}

void TournamentDetailsController::onDisable() {
    cleanup();
}

void TournamentDetailsController::onDestroy() {
    // Stops a fill that is still waiting for the list.
    if (cancellationTokenSource) cancellationTokenSource->cancel();
}

void TournamentDetailsController::cleanup() {
    // Until init has run again, setTournament only stores its model.
    initialized = false;
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

Task<> UITournamentDetailsController::ShowAsync() {
    // Awaited before the base class shows the screen, so the lists are ready and the first refresh
    // has started by then.
    co_await tournamentDetailsView->init();
    co_await UISimpleSceneController::ShowAsync();
}

} // namespace tidelark
