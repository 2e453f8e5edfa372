// The rules about tournaments that several screens share: the stage to show, the fish that count, the player's rank.
// Interface: the tournament rules that catches and the star road show.
#pragma once

#include "engine/async/cancellation.h"
#include "services/progression/tournaments/tournament_user_data.h"

namespace tidelark {

class BelGeneralScrollAdapter;
class FTUEManager;
class FishServiceApi;
class LureSchoolServiceApi;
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

    /// What decides whether a fish counts in a tournament: the asking screen's own services.
    struct FishRules {
        Handle<FTUEManager> tutorial;
        Handle<LureSchoolServiceApi> lureSchool;
        Handle<FishServiceApi> fishService;
        Handle<TournamentServiceApi> tournaments;
    };

    /// False until the tutorial and the lure school have opened tournaments to the player.
    static bool isFishInActiveTournament(const FishRules& rules, const std::string& fishId);
    /// The first of the player's playable tournaments in which the fish counts. Empty when there is none.
    static std::string getFishTournamentID(const FishServiceApi& fishService, const TournamentServiceApi& tournaments,
                                           const std::string& fishId);
};

} // namespace tidelark
