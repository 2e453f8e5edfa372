// Each general leaderboard is named by a definition, which gives its id, the type of its rows and their order.
#pragma once

#include "services/player/records/leaderboard_entry.h"

namespace tidelark {

template <class T>
class LeaderboardDefinition {
public:
    /// For sorting: whether the first row ranks above the second.
    using Comparer = bool (*)(const T&, const T&);

    virtual ~LeaderboardDefinition() = default;

    virtual std::string getId() const = 0;
    virtual Comparer getDescendingComparer() const = 0;
};

struct StarRowData {
    int stars = 0;
    double tiebreaker = 0;
};

class StarLeaderboardDefinition : public LeaderboardDefinition<StarRowData> {
public:
    using RowData = StarRowData;
    static constexpr auto LEADERBOARD_NAME = "STAR";

    std::string getId() const override { return LEADERBOARD_NAME; }
    Comparer getDescendingComparer() const override;
};

struct TrophyRowData {
    int trophies = 0;
    double tiebreaker = 0;
};

class TrophyLeaderboardDefinition : public LeaderboardDefinition<TrophyRowData> {
public:
    using RowData = TrophyRowData;
    static constexpr auto LEADERBOARD_NAME = "TROPHY";

    std::string getId() const override { return LEADERBOARD_NAME; }
    Comparer getDescendingComparer() const override;
};

/// The best catches of one fish. Of two equal ones, the earlier ranks higher.
class FishPointsLeaderboardDefinition : public LeaderboardDefinition<FishPointsRowData> {
public:
    using RowData = FishPointsRowData;
    static constexpr auto LEADERBOARD_NAME = "FISH_POINTS-%s";

    explicit FishPointsLeaderboardDefinition(std::string fishId) : _fishId(std::move(fishId)) {}

    std::string getId() const override;
    Comparer getDescendingComparer() const override;

private:
    std::string _fishId;
};

/// Never finds two keys equal, so that a list ordered by it keeps duplicates.
template <class T>
struct DuplicateKeyComparer {
    int Compare(const T& x, const T& y) const { return x < y ? -1 : 1; }
};

} // namespace tidelark
