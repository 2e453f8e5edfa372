// The standings of one stage, and of all tournaments together.
#pragma once

#include "connection/accounts/social_user_info.h"
#include "engine/object/object.h"

#include <optional>
#include <vector>

namespace tidelark {

/// One stage of one tournament instance.
struct TournamentLeaderboard {
    struct Entry {
        std::string userId;
        std::optional<int> rank;
        int score = 0;
        int tiebreaker = 0;
        int thruChallenge = 0;
        bool roundFinal = false;
        int baseScore = 0;
        int baseTiebreaker = 0;
        std::optional<int> eliminatedStageIndex;

        int getOverallScore() const { return score; }
        int getOverallTiebreaker() const { return tiebreaker; }
    };

    /// In the server's order.
    std::vector<Ref<Entry>> entries;
};

enum class LeaderboardSpan { ALL_TIME, WEEKLY };

/// A row of the global leaderboard.
struct TournamentLeaderboardEntry {
    std::string userId;
    std::int64_t coinsEarned = 0;
    int rank = 0;
    Ref<SocialUserInfo> socialInfo;
};

struct TournamentLeaderboardResult {
    std::vector<Ref<TournamentLeaderboardEntry>> topEntries;
    std::vector<Ref<TournamentLeaderboardEntry>> userLocalEntries;
};

} // namespace tidelark
