/*
 * Runs the tournaments hub: schedule and reward events are turned into rows of single-round tiles
 * and rows of finished tournaments, and a details view steps through the same tiles. The completed
 * refresh goes before the single-round one, because isProcessing reads the claim list that the
 * former rebuilds. Each refresh fills its list only while its own tab is the current state, so a
 * tab change sets the state first and refreshes afterwards. Tiles, pips and currentTournamentIndex
 * share one order, which does not count section headers.
 */
#include "screens/competition/tournaments/ui_tournaments_controller.h"

#include "analytics/analytics_service_api.h"
#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/describe/enums.h"
#include "engine/templates/instantiate.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "platform/stable_sort.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/navigation.h"
#include "screens/common/widgets/list_section_header_controller.h"
#include "screens/competition/adventures/scene_node_utils.h"
#include "screens/competition/tournaments/tournament_details_controller.h"
#include "screens/competition/tournaments/tournament_rows.h"
#include "screens/social/profile/ui_user_profile_modal_controller.h"
#include "screens/tutorial/guided_steps_manager.h"
#include "services/player/client_settings.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "services/progression/tournaments/tournament_reward_defn.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/controls/bel_toggle.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE_ENUM(UITournamentsController::ViewState, Default, Single, Multi, Completed, Details);

DESCRIBE(UITournamentsController, UISimpleSceneController) {
    FIELDS(onSingleRoundNotEmpty, onSingleRoundEmpty, onCompletedNotEmpty, onCompletedEmpty, onLeaderBoard,
           onTournamentGuide, singleRoundTournamentsList, completedTournamentsList, tournamentDetailsView,
           tournamentPip, ui_tournaments_item_sectionHeader, ui_tournaments_item_tournament);
    METHODS(onSingleRoundPress, onMultiRoundPress, onCompletedPress, onTournamentGuideComplete, onViewHistory,
            onLeftArrowPress, onRightArrowPress, refreshDetailsWithCurrentIndex, changeState);
    NEEDS(analyticsService, ftueManager, guidedStepsManager, tournamentService, userService);
}

void UITournamentsController::onCreate() {
    // The pip that already stands in the scene is both the template and the first pip, so clones
    // are needed only from the second tile on.
    pips = {tournamentPip};
    UISimpleSceneController::onCreate();
}

void UITournamentsController::cleanup() {
    // The hub may already be gone by the time this runs, so its existence is checked before it is
    // used.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

Task<> UITournamentsController::SetupAsync(Ref<ISetupData> setupData) {
    user = userService->getUser();
    tournamentService->invalidateAllActiveUserTournamentLeaderboardCaches();

    // The event handlers below write into the list, so it and the details view have to be ready
    // before anything is subscribed.
    co_await whenAll(
        std::vector<Promise<>>{waitUntil(this, [this] { return singleRoundTournamentsList->IsInitialized(); }),
                               tournamentDetailsView->init()});

    eventHub().subscribe<TournamentScheduleUpdatedEvent>(this,
                                                         &UITournamentsController::handleTournamentScheduleUpdated);
    // A new grant also matters to the single-round list: its tournament stops counting as
    // processing, and its tile goes unless it is still playable. That is why the grants are reread
    // first.
    eventHub().subscribe<GlobalRewardsToClaimUpdatedEvent>(this, [this] {
        refreshCompletedRounds();
        refreshSingleRounds();
    });
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UITournamentsController::ShowAsync() {
    ftueManager->enteredTournamentsMenu();
    if (const auto analytics = analyticsService.get())
        analytics->postGeneralEventWithDefaultUser("enter-menu", "MENU", "TOURNAMENTS_HUB");
    co_await UISimpleSceneController::ShowAsync();
    // Above the base's own back action, which would close the screen from the details too.
    PushBackAction({this, &UITournamentsController::handleOnBack});

    // With nothing listed the wait would never end and the load lock would hold every touch: once the schedule has
    // been replayed to this screen and the list is still empty, there is nothing to scroll to.
    co_await waitUntil(this, [this] { return singleRoundTournamentsList->data.Count() > 0 || scheduleSeen; });
    if (singleRoundTournamentsList->data.Count() > 0)
        singleRoundTournamentsList->ScrollTo(getMostRecentTournamentIndex(), false, true, true).done();
    if (!guidedStepsManager->tournamentGuideComplete()) onTournamentGuide();
}

Task<> UITournamentsController::DismissAsync() {
    // Unsubscribing before the base dismissal keeps late events from rebuilding the lists while
    // the screen is leaving.
    cleanup();
    co_await UISimpleSceneController::DismissAsync();
}

void UITournamentsController::handleTournamentScheduleUpdated(const TournamentScheduleUpdatedEvent& event) {
    scheduledTournaments = event.scheduledTournaments;
    refreshCompletedRounds();
    refreshSingleRounds();
    scheduleSeen = true;
}

void UITournamentsController::refreshUI() {
    refreshCompletedRounds();
    refreshSingleRounds();
}

void UITournamentsController::localizeText() {
    refreshUI();
    // In the details state neither list is refilled, so the open tile is handed to the details
    // view again to renew its texts.
    if (currentViewState == ViewState::Details) refreshDetailsWithCurrentIndex();
}

void UITournamentsController::refreshCompletedRounds() {
    // The tabs report their state as soon as they are enabled, before set-up.
    if (!user) return;
    // The claim list is rebuilt whatever tab is open, ahead of the state check below, since the
    // single-round tab depends on it as well.
    tournamentRewardsToClaim.clear();
    if (user->rewards)
        for (const auto& grant : user->rewards->rewardsToClaim)
            if (grant->reason == GrantReason::tournamentComplete)
                if (const auto tournamentGrant = as<TournamentRewardGrant>(grant))
                    tournamentRewardsToClaim.push_back(tournamentGrant);
    if (currentViewState != ViewState::Completed) return;

    std::vector<Ref<SimpleBaseModel>> rows;
    std::vector<Ref<TournamentRewardGrant>> pending;
    // Grants are laid out two to a row: five give rows of 2, 2 and 1, the last one made after the
    // loop from what is left in `pending`.
    for (const auto& grant : tournamentRewardsToClaim) {
        pending.push_back(grant);
        if (pending.size() < 2) continue;
        auto row = makeRef<TournamentCompletedViewModel>();
        row->items = pending;
        rows.push_back(row);
        pending.clear();
    }
    if (!pending.empty()) {
        auto row = makeRef<TournamentCompletedViewModel>();
        row->items = pending;
        rows.push_back(row);
    }
    (rows.empty() ? onCompletedEmpty : onCompletedNotEmpty)();
    completedTournamentsList->data.ResetItems(rows);
}

// True for an ended tournament as long as no grant in the claim list names its id. Such a tile
// stays in the single-round list although it can no longer be played.
bool UITournamentsController::isProcessing(const TournamentInfo& tournament) const {
    if (!tournament.config || !tournament.config->hasEnded()) return false;
    return std::ranges::none_of(tournamentRewardsToClaim, [&](const Ref<TournamentRewardGrant>& grant) {
        return grant->tournamentRewardDefn && grant->tournamentRewardDefn->tournamentId == tournament.config->id;
    });
}

void UITournamentsController::refreshSingleRounds() {
    // The tab events can arrive before SetupAsync has set the user, so a missing user is a normal
    // case here.
    if (currentViewState != ViewState::Single || !user) return;
    const auto& data = user->tournamentUserData;
    std::vector<Ref<TournamentInfo>> shown;
    for (const auto& tournament : scheduledTournaments) {
        const auto& config = tournament->config;
        if (!config || config->isMultiStage()) continue;
        // A tournament has to be playable or processing to stay, and then also pass the entry test
        // below.
        if (!config->isPlayable(-1) && !isProcessing(*tournament)) continue;
        // The player counts as entered through an active entry or, failing that, through the
        // auto-joined ids kept under the tournament's category. Without user data nothing counts
        // as entered.
        bool entered = data && data->activeEntries.contains(tournament->id);
        if (!entered && data)
            if (const auto joined = data->preAutoJoined.find(config->categoryConfig->category);
                joined != data->preAutoJoined.end())
                entered = contains(joined->second, tournament->id);
        if (entered) shown.push_back(tournament);
    }
    // The key is the position in categoryOrder: special 0, hourly 1, daily 2, and 3 for a category
    // not listed there, which puts it last. The sort is stable, so the schedule's order is kept
    // within a category.
    stableSort(shown, {}, [](const auto& tournament) {
        return std::ranges::find(categoryOrder, tournament->config->categoryConfig->category) - categoryOrder.begin();
    });

    const auto service = tournamentService.get();
    tournaments.clear();
    std::vector<Ref<SimpleBaseModel>> rows;
    for (size_t index = 0; index < shown.size(); ++index) {
        const auto& tournament = shown[index];
        const auto category = tournament->config->categoryConfig->category;
        // A header goes before the first tile and wherever the category changes from the tile
        // before. Two hourly tiles and one daily make five rows: header, tile, tile, header, tile.
        // This relies on the sort above having grouped the categories.
        if (index == 0 || category != shown[index - 1]->config->categoryConfig->category) {
            auto header = makeRef<ListSectionHeaderViewModel>(ui_tournaments_item_sectionHeader);
            header->sectionTitle = translate("category." + enumName(category));
            rows.push_back(header);
        }
        auto tile = makeRef<TournamentListViewModel>(ui_tournaments_item_tournament);
        tile->tournament = tournament;
        tile->tournamentConfig = tournament->config;
        tile->tournamentEntry = service->getUserTournamentEntry(tournament->id);
        tile->onFishEquipped = {this, &UITournamentsController::handleOnFishEquipped};
        tile->onTap = {this, &UITournamentsController::onLeaderboardPressed};
        // The tile goes into both lists: `tournaments` serves the arrows and pips, `rows` the
        // scroll list, where headers shift the positions.
        tournaments.push_back(tile);
        rows.push_back(tile);
    }

    // Pips are added first, then all are switched off and as many as there are tiles switched on.
    // A shorter list after a longer one thus leaves no surplus pip visible.
    instantiatePips(int(tournaments.size()));
    SceneNodeUtils::DisableAllSceneNodesInList(pips);
    SceneNodeUtils::EnableCountOfSceneNodesInList(pips, int(tournaments.size()));
    (rows.empty() ? onSingleRoundEmpty : onSingleRoundNotEmpty)();
    singleRoundTournamentsList->data.ResetItems(rows);
}

void UITournamentsController::instantiatePips(int totalCount) {
    while (std::ssize(pips) < totalCount) pips.push_back(instantiate(tournamentPip, tournamentPip->parent()));
}

void UITournamentsController::selectPip(int index) const {
    // The index may lie outside the pips, as when the pressed tile was not found; then no toggle
    // is changed.
    if (index < 0 || index >= std::ssize(pips)) return;
    if (const auto toggle = pips[size_t(index)]->getComponent<BelToggle>()) toggle->setIsOn(true);
}

// Gives a row index with headers counted, as ScrollTo needs, and not an index into `tournaments`.
// Header rows fail the cast and are passed over. With nothing remembered or no match the result is
// 0, the top of the list.
int UITournamentsController::getMostRecentTournamentIndex() {
    auto& settings = *user->clientSettings;
    if (!settings.lastTournamentInteracted) return 0;
    const auto& rows = singleRoundTournamentsList->data.items();
    for (int index = 0; index < std::ssize(rows); ++index) {
        const auto tile = as<TournamentListViewModel>(rows[size_t(index)]);
        if (!tile || !tile->tournament || tile->tournament->id != *settings.lastTournamentInteracted) continue;
        // A match uses up the remembered id and saves that, so the jump happens once. An id that
        // has no tile at present is left in the settings.
        settings.lastTournamentInteracted = "";
        userService->updateClientSettings(user->clientSettings).done();
        return index;
    }
    return 0;
}

void UITournamentsController::onLeaderboardPressed(const Ref<TournamentListViewModel>& model) {
    tournamentDetailsView->setTournament(model);
    // For a tile that is not in `tournaments` the search ends at the tile count, an index that
    // refreshDetailsWithCurrentIndex ignores.
    currentTournamentIndex = int(std::ranges::find(tournaments, model) - tournaments.begin());
    selectPip(currentTournamentIndex);
    onLeaderBoard();
    switchTo(ViewState::Details);
}

// Only the index moves here; the details follow when refreshDetailsWithCurrentIndex is called.
// Both arrows wrap around: with three tiles, left from 0 gives 2 and right from 2 gives 0.
void UITournamentsController::onLeftArrowPress() {
    if (tournaments.empty()) return;
    currentTournamentIndex = currentTournamentIndex <= 0 ? int(tournaments.size()) - 1 : currentTournamentIndex - 1;
}

void UITournamentsController::onRightArrowPress() {
    if (tournaments.empty()) return;
    currentTournamentIndex = currentTournamentIndex >= std::ssize(tournaments) - 1 ? 0 : currentTournamentIndex + 1;
}

void UITournamentsController::refreshDetailsWithCurrentIndex() {
    // The list may have become shorter since the index was set, so an index past its end leaves
    // the details as they are.
    if (currentTournamentIndex < 0 || currentTournamentIndex >= std::ssize(tournaments)) return;
    tournamentDetailsView->setTournament(tournaments[size_t(currentTournamentIndex)]);
    selectPip(currentTournamentIndex);
}

void UITournamentsController::handleOnFishEquipped(const Ref<TournamentListViewModel>& model) {
    // The id is stored before the screen is left, so that the next ShowAsync can scroll back to
    // this tournament.
    user->clientSettings->lastTournamentInteracted = model->tournament->id;
    userService->updateClientSettings(user->clientSettings).done();
    navigation().dismissAllEventsUI().done();
    OnProcessSceneBack(this);
}

void UITournamentsController::onViewHistory() {
    constexpr auto scene = "ui_modalMenu_userProfile";
    // The check comes before any set-up data is made, so a refused scene ends the call with
    // nothing started.
    if (refusesMissingScreen(scene)) return;
    auto setupData = makeRef<UIUserProfileModalController::SetupData>(user->id);
    setupData->disableMoreOptions = true;
    setupData->goToViewBadges = true;
    SceneUtils::LoadSceneAsyncAndShow<UIUserProfileModalController>(scene, setupData).done();
}

void UITournamentsController::onTournamentGuideComplete() {
    guidedStepsManager->setTournamentGuideComplete();
}

// Back closes the screen from every state but Details. From there it returns to the tab the
// details were opened from and stays on the screen.
void UITournamentsController::handleOnBack() {
    if (currentViewState != ViewState::Details) {
        OnProcessSceneBack(this);
        return;
    }
    switch (previousState) {
    case ViewState::Completed:
        // The state is set before the refresh, which would otherwise return without filling the
        // list.
        currentViewState = ViewState::Completed;
        previousState = ViewState::Details;
        refreshCompletedRounds();
        break;
    case ViewState::Multi:
        currentViewState = ViewState::Multi;
        previousState = ViewState::Details;
        break;
    case ViewState::Single:
        currentViewState = ViewState::Single;
        previousState = ViewState::Details;
        refreshSingleRounds();
        break;
    default: break;
    }
    // Since the screen stays open, the handler is pushed again so that the next back press arrives
    // here too.
    PushBackAction({this, &UITournamentsController::handleOnBack});
}

void UITournamentsController::switchTo(ViewState state) {
    // The old state has to be saved before it is overwritten. Only one step is remembered, and
    // that is what handleOnBack goes by.
    previousState = currentViewState;
    currentViewState = state;
}

void UITournamentsController::onSingleRoundPress() {
    switchTo(ViewState::Single);
    refreshSingleRounds();
}

void UITournamentsController::onMultiRoundPress() {
    switchTo(ViewState::Multi);
}

void UITournamentsController::onCompletedPress() {
    switchTo(ViewState::Completed);
    refreshCompletedRounds();
}

// Changes the state alone and refills no list, unlike the presses for the single-round and
// completed tabs.
void UITournamentsController::changeState(ViewState state) {
    switchTo(state);
}

} // namespace tidelark
