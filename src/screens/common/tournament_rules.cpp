/*
 * Finds the tournament in which a fish counts by searching the stages of the player's playable
 * tournaments, and hides the result until tournaments are open to the player.
 */
#include "screens/common/tournament_rules.h"

#include "core/collections/collection_helpers.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/user_service_api.h"
#include "services/progression/tournaments/tournament_service_api.h"

#include <algorithm>

namespace tidelark {

// A fish that counts in several stages occurs several times, because duplicates stay in.
std::vector<std::string> TournamentRules::fishIdsOf(const TournamentConfig& config) {
    std::vector<std::string> ids;
    for (const auto& stage : config.categoryConfig->stages)
        std::ranges::copy(stage->objectivesConfig->fishIds, std::back_inserter(ids));
    std::ranges::sort(ids);
    return ids;
}

bool TournamentRules::isFishInActiveTournament(const FishRules& rules, const std::string& fishId) {
    // The tutorial check comes first, so the tournaments aren't searched while it is unfinished.
    return rules.tutorial->isFTUEComplete() &&
           !getFishTournamentID(*rules.fishService, *rules.tournaments, fishId).empty() &&
           rules.lureSchool->isUnlocked(LureSchoolUnlock::Tournaments);
}

std::string TournamentRules::getFishTournamentID(const FishServiceApi& fishService,
                                                 const TournamentServiceApi& tournaments, const std::string& fishId) {
    // An unknown fish ends the search early. Otherwise the service's order decides which
    // tournament wins.
    if (!fishService.getFish(fishId)) return {};
    for (const auto& tournament : tournaments.getPlayableUserTournaments(loggedInUser()))
        if (contains(fishIdsOf(*tournament->config), fishId)) return tournament->id;
    return {};
}

} // namespace tidelark
