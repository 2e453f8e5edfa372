/*
 * Gives each leaderboard its row order, and the fish leaderboards their ids. The comparers capture
 * nothing, so they convert to the plain function pointers that Comparer asks for.
 */
#include "services/progression/leaderboards/leaderboard_definition.h"

#include "engine/strings/strings.h"

#include <tuple>

namespace tidelark {

DESCRIBE(StarRowData) {
    FIELDS(stars, tiebreaker);
}
DESCRIBE(TrophyRowData) {
    FIELDS(trophies, tiebreaker);
}

StarLeaderboardDefinition::Comparer StarLeaderboardDefinition::getDescendingComparer() const {
    return [](const RowData& a, const RowData& b) {
        // The tiebreaker matters only between equal stars: 10 stars with 0.2 rank above 9 with
        // 0.9. Equal rows give false, as sorting requires.
        return std::tie(a.stars, a.tiebreaker) > std::tie(b.stars, b.tiebreaker);
    };
}

TrophyLeaderboardDefinition::Comparer TrophyLeaderboardDefinition::getDescendingComparer() const {
    return [](const RowData& a, const RowData& b) {
        return std::tie(a.trophies, a.tiebreaker) > std::tie(b.trophies, b.tiebreaker);
    };
}

std::string FishPointsLeaderboardDefinition::getId() const {
    // For the fish id "trout" the result is "FISH_POINTS-trout".
    return replaceAll(LEADERBOARD_NAME, "%s", _fishId);
}

FishPointsLeaderboardDefinition::Comparer FishPointsLeaderboardDefinition::getDescendingComparer() const {
    return [](const RowData& a, const RowData& b) {
        return a.points != b.points ? a.points > b.points : a.caughtTime < b.caughtTime;
    };
}

} // namespace tidelark
