/*
 * Holds the parts that the tournament screens share, as static functions that keep no state
 * between calls. getElligibleFish builds the fish rows at once, and populateFish later puts them
 * into a list when that list is ready. The stage, time and rank functions turn a config into
 * values fit to show, with zero standing in where there is no stage or rank to give.
 */
#include "screens/competition/tournaments/tournament_ui_util.h"

#include "core/time/time_util.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "screens/common/tournament_rules.h"
#include "screens/competition/tournaments/tournament_fish_row.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"
#include "ui_toolkit/images/web_image.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {
int TournamentUIUtil::getActiveStageIndex(const Ref<TournamentConfig>& config) {
    if (!config) return 0;
    const int stage = config->getActiveStageIndex();
    // In a break the config's index still names the stage that has ended. If stage 0 is over and
    // stage 1 has not begun, the answer is 1; once stage 1 begins, the config's own index is used.
    // After the whole tournament has ended nothing is added, so the result does not run past the
    // last stage.
    const bool inBreak = config->isMultiStage() && !config->hasEnded() && config->hasStageEnded(stage) &&
                         !config->hasStageStarted(stage + 1);
    return inBreak ? stage + 1 : stage;
}

void TournamentUIUtil::showPictures(const Ref<TournamentConfig>& config, const Handle<WebImage>& background,
                                    const Handle<WebImage>& logo) {
    // Neither load is awaited, so the pictures arrive in no fixed order.
    background->setImageUrl(TournamentServiceApi::getTournamentImage(config, "background")).done();
    logo->setImageUrl(config->imageUrl).done();
}

std::string TournamentUIUtil::endTimeText(const TournamentConfig& config) {
    const auto now = TimeUtil::gameTimeNow();
    const auto end = config.getEndTime();
    // With the end at 12:00, 12:05 gives five minutes elapsed and 11:50 gives ten remaining. The
    // clock read above and hasEnded may differ by a moment, so the remaining time is held at zero
    // or more.
    return config.hasEnded() ? TimeUtilFormatter::timeElapsedFormat(now - end)
                             : TimeUtilFormatter::timeRemainingFormat(std::max(end - now, Duration::zero()));
}

TournamentUIUtil::FishRows TournamentUIUtil::getElligibleFish(FishServiceApi& fishService,
                                                              const Ref<TournamentConfig>& config,
                                                              const Ref<TournamentUserData::TournamentEntry>& entry,
                                                              const Ref<TournamentListViewModel>& tournamentViewModel) {
    FishRows rows;
    for (const auto& fishId : TournamentRules::fishIdsOf(*config)) {
        // row is a second reference to the object just added, so the fields set below show in the
        // list, and later growth of the vector does no harm.
        const auto row = rows.emplace_back(makeRef<TournamentFishViewModel>());
        row->fish = fishService.getFish(fishId);
        row->userLure = fishService.getUserLure(loggedInUser(), fishId);
        row->tournamentEntry = entry;
        row->tournamentViewModel = tournamentViewModel;
    }
    return rows;
}

Task<> TournamentUIUtil::populateFish(Handle<BelGeneralScrollAdapter> list, FishRows fish,
                                      CancellationToken cancellation) {
    // A wait that fails or is cancelled yields a set outcome, and the list is left untouched.
    if (co_await outcomeOf(waitUntil(list, [list] { return list->IsInitialized(); }, cancellation))) co_return;
    // Checked again because the token may be cancelled after the wait has finished. Without this
    // an older fill could overwrite a newer one.
    if (!cancellation.isCancelled()) list->data.ResetItems(fish);
}

Task<int> TournamentUIUtil::getLocalUsersTournamentRank(TournamentServiceApi& tournaments,
                                                        Ref<TournamentConfig> config) {
    const auto entry = tournaments.getUserTournamentEntry(config->id);
    // Before the start, or for a player who has not entered, the answer is zero and no leaderboard
    // row is requested.
    if (!config->hasStarted() || !entry) return Promise<int>::resolved(0);
    // A missing row, a row without a rank and a failed request all become 0, so callers cannot
    // tell them apart. The service reference is used only before this function returns, not in the
    // callbacks.
    return tournaments.getTournamentEntry(entry->tournamentInstanceId)
        .then(noOwner, [](const Ref<TournamentLeaderboard::Entry>& row) { return row ? row->rank.value_or(0) : 0; })
        .catch_(noOwner, [] { return 0; });
}

} // namespace tidelark
