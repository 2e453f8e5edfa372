// Whether a fish counts in one of the player's tournaments, which every screen that shows a fish marks.
#pragma once

#include "engine/object/object.h"

#include <string>
#include <vector>

namespace tidelark {

class FTUEManager;
class FishServiceApi;
class LureSchoolServiceApi;
class TournamentServiceApi;
struct TournamentConfig;

struct TournamentRules {
    /// What decides whether a fish counts in a tournament: the asking screen's own services.
    struct FishRules {
        Handle<FTUEManager> tutorial;
        Handle<LureSchoolServiceApi> lureSchool;
        Handle<FishServiceApi> fishService;
        Handle<TournamentServiceApi> tournaments;
    };

    /// The fish that count in any of the tournament's stages, sorted.
    static std::vector<std::string> fishIdsOf(const TournamentConfig& config);
    /// False until the tutorial and the lure school have opened tournaments to the player.
    static bool isFishInActiveTournament(const FishRules& rules, const std::string& fishId);
    /// The first of the player's playable tournaments in which the fish counts. Empty when there is none.
    static std::string getFishTournamentID(const FishServiceApi& fishService, const TournamentServiceApi& tournaments,
                                           const std::string& fishId);
};

} // namespace tidelark
