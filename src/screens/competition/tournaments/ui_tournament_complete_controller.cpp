/*
 * Shows the final standings of a tournament and offers its reward to be collected, or just a way
 * on. SetupAsync keeps the set-up data, waits for the list, then starts the images and the
 * leaderboard without awaiting them, so the screen does not wait for the server. ShowAsync picks
 * between the two offers from the reward grant. Claiming here only raises a flag and dismisses the
 * screen.
 */
#include "screens/competition/tournaments/ui_tournament_complete_controller.h"

#include "core/startup/service_locator.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "screens/competition/tournaments/tournament_rows.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_reward_defn.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE(UITournamentCompleteController, UISimpleSceneController) {
    FIELDS(backgroundImage, leaderboardImage, leaderboardScrollAdapter, OnCollect, OnContinue);
    METHODS(onClaimRewards);
    NEEDS(tournamentService, userService);
}

Task<> UITournamentCompleteController::SetupAsync(Ref<ISetupData> setupData) {
    tournSetupData = ConvertSetupData<SetupData>(setupData);
    // fillLeaderboard resets and scrolls the adapter, so nothing is started before its node is
    // active and it has been initialized.
    co_await waitUntil(this, [this] {
        return leaderboardScrollAdapter->node()->activeInHierarchy() && leaderboardScrollAdapter->IsInitialized();
    });
    if (tournSetupData && tournSetupData->tournamentConfig) {
        tournamentConfig = tournSetupData->tournamentConfig;
        leaderboardImage->setImageUrl(tournamentConfig->imageUrl).done();
        backgroundImage->setImageUrl(TournamentServiceApi::getTournamentImage(tournamentConfig, "background")).done();
        fillLeaderboard().done();
    }
    // The base set-up runs even without a config; the images and the board are then left as they
    // were.
    co_await UISimpleSceneController::SetupAsync(setupData);
}

Task<> UITournamentCompleteController::fillLeaderboard() {
    // The request below can outlive the screen. Config and service are therefore held in locals,
    // and `self` is checked after each co_await before a member is touched again.
    const Handle<UITournamentCompleteController> self = this;
    const auto config = tournamentConfig;
    const auto service = tournamentService.get();
    // The stage is read once, so the cache that is dropped and the board that is fetched belong to
    // the same stage.
    const auto stage = config->getActiveStageIndex();
    // A board cached while the round ran lacks its last catches; the final standings come from the server.
    if (const auto entry = service->getUserTournamentEntry(config->id))
        service->invalidateLeaderboardCaches(entry->tournamentInstanceId, stage);
    const auto leaderboard = co_await service->getTournamentLeaderboard(config->id, stage);
    if (!self) co_return;

    const auto userId = userService->getUserId();
    std::vector<Ref<SimpleBaseModel>> rows;
    const auto addRow = [&](const Ref<TournamentLeaderboard::Entry>& entry) {
        auto row = makeRef<TournamentLeaderboardViewModel>();
        row->template_ = "ui_tournaments_item_leaderboardRow";
        row->entry = entry;
        row->rank = entry ? entry->rank : std::nullopt;
        row->isUserRow = entry && entry->userId == userId;
        rows.push_back(row);
    };
    // Real entries come first, then blank rows up to maxParticipants: 7 entries with room for 10
    // give 3 blanks. A board that is already longer is not cut.
    for (const auto& entry : leaderboard->entries) addRow(entry);
    while (std::ssize(rows) < config->categoryConfig->maxParticipants) addRow(nullptr);
    leaderboardScrollAdapter->data.ResetItems(rows);

    co_await nextFrame();
    if (!self) co_return;
    // An index in `rows` is also the index in the list, as both hold the same items. Blank rows
    // are never the user's, and a player who is not on the board causes no scroll.
    for (int index = 0; index < std::ssize(rows); ++index) {
        if (!as<TournamentLeaderboardViewModel>(rows[size_t(index)])->isUserRow) continue;
        leaderboardScrollAdapter->ScrollTo(index, false, true, true).done();
        break;
    }
}

Task<> UITournamentCompleteController::ShowAsync() {
    const auto& grant = tournSetupData ? tournSetupData->rewardGrant : nullptr;
    // A gap anywhere on the way from the set-up data to the reward definition ends in OnContinue.
    // The event is raised before the base class shows the screen.
    const bool toClaim = grant && grant->tournamentRewardDefn && grant->tournamentRewardDefn->hasRewardsToClaim;
    (toClaim ? OnCollect : OnContinue)();
    co_await UISimpleSceneController::ShowAsync();
}

void UITournamentCompleteController::onClaimRewards() {
    // A second tap while the screen leaves must not dismiss it twice.
    if (doCollectRewards) return;
    // The flag must be up before Dismiss, because the opener reads it once the screen has gone.
    doCollectRewards = true;
    Dismiss();
}

} // namespace tidelark
