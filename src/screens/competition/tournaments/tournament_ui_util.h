// What the tournaments' screens show alike: the stage, the fish that count, the pictures, the time and the player's
// rank. Whether a fish counts at all is in screens/common/tournament_rules.h.
#pragma once

#include "engine/async/cancellation.h"
#include "services/progression/tournaments/tournament_user_data.h"

namespace tidelark {

class BelGeneralScrollAdapter;
class FishServiceApi;
class TournamentServiceApi;
class TournamentFishViewModel;
class TournamentListViewModel;
class WebImage;
struct TournamentConfig;

struct TournamentUIUtil {
    using FishRows = std::vector<Ref<TournamentFishViewModel>>;

    /// In the break between two stages, the coming one. Zero without a config.
    static int getActiveStageIndex(const Ref<TournamentConfig>& config);
    /// A row for each fish of each stage, by fish id.
    static FishRows getElligibleFish(FishServiceApi& fishService, const Ref<TournamentConfig>& config,
                                     const Ref<TournamentUserData::TournamentEntry>& entry = {},
                                     const Ref<TournamentListViewModel>& tournamentViewModel = {});
    /// Waits until the list is ready. Cancel the previous fill, so that only the newest reaches it.
    static Task<> populateFish(Handle<BelGeneralScrollAdapter> list, FishRows fish, CancellationToken cancellation);
    /// The tournament's background and logo, as its tile and its details show them.
    static void showPictures(const Ref<TournamentConfig>& config, const Handle<WebImage>& background,
                             const Handle<WebImage>& logo);
    /// How long ago the tournament ended, or how long it has left.
    static std::string endTimeText(const TournamentConfig& config);
    /// Zero without a rank, and on any failure.
    static Task<int> getLocalUsersTournamentRank(TournamentServiceApi& tournaments, Ref<TournamentConfig> config);
};

} // namespace tidelark
