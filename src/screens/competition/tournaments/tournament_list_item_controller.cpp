/*
 * Runs one tournament tile of a list, with its state, time, rank and fish. setData fills
 * everything; after that, schedule events refresh state and rank, user data events the fish, and a
 * periodic ping the state and time. updateState picks among Processing, Entered and NotEntered,
 * and updatePlacements depends on that choice, so it has to run after it. Rank and fish arrive
 * later, so the rank answer is checked against the present model and a new fish run cancels the
 * one before.
 */
#include "screens/competition/tournaments/tournament_list_item_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/numbers/number_extensions.h"
#include "engine/describe/describe.h"
#include "engine/strings/format.h"
#include "engine/text/label.h"
#include "screens/competition/tournaments/tournament_complete_items.h"
#include "screens/competition/tournaments/tournament_processor.h"
#include "screens/competition/tournaments/tournament_reward_table.h"
#include "screens/competition/tournaments/tournament_rows.h"
#include "screens/competition/tournaments/tournament_ui_util.h"
#include "screens/competition/tournaments/ui_tournament_complete_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE(TournamentListItemController, Component) {
    FIELDS(onNotEntered, onEntered, onProcessing, background, logo, placementFieldFinished, placementFieldEntered,
           placementFieldFinishedSuffix, placementFieldEnteredSuffix, endedInField, endsInField, fishCaught,
           fishGridScrollView);
    METHODS(onDetailsButtonPress, onRewardsButtonPress, onCollectButtonPress, onDisabledBtnPress);
    NEEDS(fishService, rewardService, tournamentService);
}

void TournamentListItemController::onCreate() {
    eventHub().subscribe<TournamentScheduleUpdatedEvent>(
        this, &TournamentListItemController::handleTournamentScheduleUpdatedEvent);
    eventHub().subscribe<TournamentUserDataUpdatedEvent>(this, &TournamentListItemController::handleTournUserUpdated);
}

// The ping is bound to enable and disable, so a hidden tile does no regular work, while the
// subscriptions made in onCreate do not depend on it.
void TournamentListItemController::onEnable() {
    if (EventHub::instanceValid())
        eventHub().subscribe<PeriodicPingEvent>(this, &TournamentListItemController::handlePeriodicPing);
}

void TournamentListItemController::onDisable() {
    if (EventHub::instanceValid()) eventHub().unsubscribe<PeriodicPingEvent>(this);
}

void TournamentListItemController::onDestroy() {
    // Stops a fish list that is still being filled when the tile goes away.
    if (cancellationTokenSource) cancellationTokenSource->cancel();
}

void TournamentListItemController::setData(const Ref<TournamentListViewModel>& model) {
    tournamentViewModel = model;
    tournament = model->tournament;
    tournamentConfig = model->tournamentConfig;
    if (tournamentConfig) {
        updateFishList().done();
        TournamentUIUtil::showPictures(tournamentConfig, background, logo);
    }
    // State comes before placements, because updatePlacements reads currentState to decide whether
    // to ask for a rank and which fields get it.
    updateState();
    updateTimer();
    updatePlacements();
}

void TournamentListItemController::handleTournamentScheduleUpdatedEvent() {
    if (!tournamentConfig) return;
    updateState();
    updatePlacements();
}

void TournamentListItemController::handleTournUserUpdated() {
    updateFishList().done();
}

// Lets a tile move to Processing by itself once its time runs out, with no event needed. The rank
// is not asked for again here.
void TournamentListItemController::handlePeriodicPing() {
    if (!tournamentViewModel) return;
    updateState();
    updateTimer();
}

void TournamentListItemController::updateState() {
    if (!tournament || !tournamentConfig) return;
    const auto service = tournamentService.get();
    // An ended or completed tournament comes first, even if the player still has an active entry
    // in it.
    if (tournamentConfig->hasEnded() || tournament->isCompleted(-1)) {
        onProcessing();
        currentState = ListItemState::Processing;
        // The entry may be among the active or the completed ones, so both are tried. Dropping its
        // cached leaderboard keeps a later request from being answered with standings from before
        // the end.
        auto entry = service->getActiveUserTournamentEntry(tournament->id);
        if (!entry) entry = service->getCompletedUserTournamentEntry(tournament->id);
        if (entry) service->invalidateLeaderboardCaches(entry->tournamentInstanceId, 0);
        return;
    }
    const auto user = loggedInUser();
    if (user && user->tournamentUserData && user->tournamentUserData->activeEntries.contains(tournament->id)) {
        onEntered();
        currentState = ListItemState::Entered;
    } else {
        onNotEntered();
        currentState = ListItemState::NotEntered;
    }
}

void TournamentListItemController::updateTimer() {
    if (!tournamentConfig) return;
    (tournamentConfig->hasEnded() ? endedInField : endsInField)
        ->setText(TournamentUIUtil::endTimeText(*tournamentConfig));
}

void TournamentListItemController::updatePlacements() {
    // A player who has not entered has no rank to ask for.
    if (currentState == ListItemState::NotEntered || !tournamentConfig) return;
    const Handle<TournamentListItemController> self = this;
    const auto asked = tournamentViewModel;
    TournamentUIUtil::getLocalUsersTournamentRank(*tournamentService, tournamentConfig)
        .then(noOwner,
              [self, asked](int rank) {
                  // The list may have handed this tile to another tournament meanwhile.
                  if (!self || self->tournamentViewModel != asked) return;
                  const auto number = formatNumber(rank, "N0");
                  const auto suffix = NumberExtensions::toOrdinalSuffix(rank);
                  // The state is read when the answer arrives, not when it was asked for, so a
                  // tournament that ended in between shows its rank in the finished fields. Rank 2
                  // is written as "2" and "nd" in two labels.
                  const bool entered = self->currentState == ListItemState::Entered;
                  (entered ? self->placementFieldEntered : self->placementFieldFinished)->setText(number);
                  (entered ? self->placementFieldEnteredSuffix : self->placementFieldFinishedSuffix)->setText(suffix);
              })
        .done();
}

Task<> TournamentListItemController::updateFishList() {
    const auto service = tournamentService.get();
    if (!service || !tournamentViewModel || !tournamentConfig || !tournament) co_return;
    // Two events close together would otherwise fill the same list twice. The source is replaced
    // after the cancel, because a cancelled one cannot serve the new run.
    if (cancellationTokenSource) cancellationTokenSource->cancel();
    cancellationTokenSource.emplace();
    const auto source = *cancellationTokenSource;

    const auto entry = service->getUserTournamentEntry(tournament->id);
    auto fish = TournamentUIUtil::getElligibleFish(*fishService, tournamentConfig, entry, tournamentViewModel);
    // Adds up the fish results of all stages: two in one stage and one in another, with eight
    // eligible fish, read "3/8". Without an entry the count is 0.
    int caught = 0;
    if (entry && entry->stages)
        for (const auto& [index, stage] : *entry->stages)
            if (stage && stage->objectiveResults) caught += int(stage->objectiveResults->fishStats.size());
    fishCaught->setText(std::to_string(caught) + "/" + std::to_string(fish.size()));

    // The count is already on screen by now; only the filling of the list waits and can be
    // cancelled.
    co_await TournamentUIUtil::populateFish(fishGridScrollView, std::move(fish), source.token());
}

void TournamentListItemController::onDetailsButtonPress() {
    if (tournamentViewModel && tournamentViewModel->onTap) tournamentViewModel->onTap(tournamentViewModel);
}

void TournamentListItemController::onRewardsButtonPress() {
    if (tournamentConfig) TournamentRewardTable::open(*tournamentConfig);
}

Task<> TournamentListItemController::onCollectButtonPress() {
    // Without a grant there is nothing to collect, and the screen is not opened.
    if (!tournamentViewModel || !tournamentViewModel->rewardGrant) co_return;
    auto setupData = makeRef<UITournamentCompleteController::SetupData>();
    setupData->rewardGrant = tournamentViewModel->rewardGrant;
    setupData->tournamentConfig = tournamentConfig;
    const auto screen = co_await SceneUtils::LoadSceneAsyncAndShow<UITournamentCompleteController>(
        "ui_modal_tournamentComplete", setupData);
    // doCollectRewards is read only after the screen has closed, when the player's choice is
    // final.
    co_await screen->dismissTask();
    // Takes the grant from the setup data, because the tile may have been given another tournament
    // while the screen was open.
    if (screen->doCollectRewards) claimTournamentGrant(rewardService.get(), setupData->rewardGrant).done();
}

// Explains a button that no longer works with a popup that has a single "ok" button.
void TournamentListItemController::onDisabledBtnPress() {
    GenericModalData dialog{.title = translate("common.alert"), .message = translate("tournaments.modal-ended")};
    dialog.addButton("ok", translate("common.ok")).actionType = GenericButtonData::ActionType::ACCEPT;
    GenericPopup::show(dialog).done();
}

} // namespace tidelark
