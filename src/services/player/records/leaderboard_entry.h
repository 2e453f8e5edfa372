// One row of any leaderboard. Until the leaderboard's own row type is known, T is RawJson.
#pragma once

#include "engine/describe/describe_template.h"
#include "engine/json/json.h"

namespace tidelark {

template <class T>
struct LeaderboardEntry {
    int rank = 0;
    std::string userId;
    T rowData{};

    DESCRIBE_TEMPLATE(LeaderboardEntry) { FIELDS(rank, userId, rowData); }
};

struct FishPointsRowData {
    int points = 0;
    int64_t caughtTime = 0;
};

struct FishLeaderboardRow {
    std::string fishId;
    Ref<LeaderboardEntry<FishPointsRowData>> leaderboardEntry;
};

struct LeaderboardSidebandData {
    std::string leaderboardId;
    Ref<LeaderboardEntry<RawJson>> userEntry;
    int totalEntries = 0;
};

} // namespace tidelark
