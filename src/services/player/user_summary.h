// The public profile card of any player.
#pragma once

#include "engine/object/containers.h"
#include "engine/time/instant.h"
#include "services/player/tournament/category_type.h"
#include "services/player/wallet.h"

#include <optional>

namespace tidelark {

struct RodSummaryData {
    std::string locationId;
    int rodLevel = 0;
};

struct UserSummary {
    struct TournamentBadge {
        std::string tournamentInstanceId;
        int rank = 0;
        int score = 0;
        std::string imageUrl;
        Instant dateAwarded;

        // This and topBadge are not among the fields that are read; markBadges fills in both.
        CategoryType category{};
        /// The first of the highest scores in its category.
        bool topBadge = false;
    };

    struct TournamentStats {
        int roundsStarted = 0;
        int roundsCompleted = 0;
        int tournamentsEntered = 0;
        int singleRoundTournamentsCompleted = 0;
        int multiRoundTournamentsCompleted = 0;
        int top10finishes = 0;
        int tournamentsWon = 0;
        int64_t coinsWon = 0;
        // The badges are held by reference, so markBadges can write to them while it walks the map
        // as const.
        OrderedMap<CategoryType, std::vector<Ref<TournamentBadge>>> recentBadges;

        // Runs after reading, because it needs the complete recentBadges map.
        void markBadges();
    };

    struct TournamentBannerSummary {
        std::string templateId;
    };

    std::string userId;
    // The member has the same name as its type, so the type must be written with its namespace.
    Ref<tidelark::Wallet> Wallet;
    std::optional<Instant> dateJoined;
    int64_t coinsWon = 0;
    int h2hGamePlayed = 0;
    int h2hGamesWon = 0;
    int battleFinalRoundsReached = 0;
    int battleWins = 0;
    Ref<TournamentStats> tournamentStats;
    int userLevel = 0;
    int trophies = 0;
    Ref<RodSummaryData> rodSummaryData;

    // Worked out, not read: 10 played and 6 won give 4 lost. Every played game that is not counted
    // as a win counts as a loss.
    int h2hGamesLost() const { return h2hGamePlayed - h2hGamesWon; }
};

} // namespace tidelark
