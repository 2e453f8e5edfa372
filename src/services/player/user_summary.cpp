/*
 * Maps the profile card and its nested records to their serialized fields, and completes the
 * tournament badges once they are read. A badge arrives without its category, which is only the
 * key of the map around it.
 */
#include "services/player/user_summary.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(RodSummaryData) {
    FIELDS(locationId, rodLevel);
}

DESCRIBE(UserSummary::TournamentBadge) {
    FIELDS(tournamentInstanceId, rank, score, imageUrl, dateAwarded);
}

DESCRIBE(UserSummary::TournamentStats) {
    FIELDS(roundsStarted, roundsCompleted, tournamentsEntered, singleRoundTournamentsCompleted,
           multiRoundTournamentsCompleted, top10finishes, tournamentsWon, coinsWon, recentBadges);
    AFTER_READ(markBadges);
}

DESCRIBE(UserSummary::TournamentBannerSummary) {
    FIELD(templateId);
}

DESCRIBE(UserSummary) {
    FIELD(userId);
    FIELD_AS(Wallet, "wallet");
    FIELDS(dateJoined, coinsWon, h2hGamePlayed, h2hGamesWon, battleFinalRoundsReached, battleWins, tournamentStats,
           userLevel, trophies, rodSummaryData);
}

// Sets topBadge but never clears it, so it counts on freshly read badges, where the flag is still
// false.
void UserSummary::TournamentStats::markBadges() {
    for (const auto& [category, badges] : recentBadges) {
        for (const auto& badge : badges) badge->category = category;
        // Among equal scores max_element gives the first: 40, 90, 90 marks the second badge. An
        // empty list gives end(), which must not be dereferenced.
        const auto best = std::ranges::max_element(badges, {}, [](const auto& badge) { return badge->score; });
        if (best != badges.end()) (*best)->topBadge = true;
    }
}

} // namespace tidelark
