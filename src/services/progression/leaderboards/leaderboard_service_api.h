// The general leaderboards: stars, trophies and the points of each fish. Every call asks the server.
//
//     const auto rows = co_await
//     getService<LeaderboardServiceApi>()->getTopLeaderboardEntries(StarLeaderboardDefinition());
#pragma once

#include "engine/async/promise.h"
#include "engine/json/serializer.h"
#include "services/progression/leaderboards/leaderboard_definition.h"

namespace tidelark {

// Typed calls over untyped fetches. Virtual methods cannot be templates, so each public template
// passes the definition's id to a protected virtual fetch and converts the raw rows when they
// arrive. T is deduced from the definition, which ties a leaderboard's id to its row type.
class LeaderboardServiceApi {
public:
    template <class T>
    using Entries = std::vector<Ref<LeaderboardEntry<T>>>;

    static constexpr int NUM_TOP_LEADERBOARD_ENTRIES = 100;
    static constexpr int NUM_ENTRIES_ABOVE = 50;
    static constexpr int NUM_ENTRIES_BELOW = 50;

    virtual ~LeaderboardServiceApi() = default;

    /// Empty when the player is not on the leaderboard.
    template <class T>
    Task<Ref<LeaderboardEntry<T>>> getUserLeaderboardEntry(const LeaderboardDefinition<T>& definition) {
        // Only the id is taken from the definition, and before this call returns, so a temporary
        // definition may be gone when the answer comes.
        return fetchUserEntry(definition.getId()).then(noOwner, [](const Ref<RawEntry>& entry) {
            return entry ? convert<T>(*entry) : nullptr;
        });
    }

    template <class T>
    Task<Entries<T>> getTopLeaderboardEntries(const LeaderboardDefinition<T>& definition) {
        // Ranks start at 1 and both ends are included, so 1 to 100 gives at most 100 rows.
        return getLeaderboardEntriesRange(definition, 1, NUM_TOP_LEADERBOARD_ENTRIES);
    }

    template <class T>
    Task<Entries<T>> getLeaderboardEntriesRange(const LeaderboardDefinition<T>& definition, int minRank, int maxRank) {
        return fetchRange(definition.getId(), minRank, maxRank).then(noOwner, convertAll<T>);
    }

    /// The rows around the player's.
    template <class T>
    Task<Entries<T>> getLocalLeaderboardEntries(const LeaderboardDefinition<T>& definition) {
        return fetchLocal(definition.getId()).then(noOwner, convertAll<T>);
    }

    /// None while the live configuration has switched `channel` off.
    template <class T>
    Task<Entries<T>> getFriendsLeaderboardEntries(const LeaderboardDefinition<T>& definition,
                                                  const std::string& channel) {
        // The channel only decides whether to ask at all; it is not part of the request to the
        // server.
        return fetchFriends(definition.getId(), channel).then(noOwner, convertAll<T>);
    }

    /// The best catch of each fish.
    virtual Task<std::vector<Ref<FishLeaderboardRow>>> getTopFishLeaderboard(std::optional<int> locationLevel) = 0;

protected:
    using RawEntry = LeaderboardEntry<RawJson>;

    // The fetches take their strings by value, because an implementation may be a coroutine that
    // outlives the caller's temporaries.
    virtual Task<Ref<RawEntry>> fetchUserEntry(std::string leaderboardId) = 0;
    virtual Task<std::vector<RawEntry>> fetchRange(std::string leaderboardId, int minRank, int maxRank) = 0;
    virtual Task<std::vector<RawEntry>> fetchLocal(std::string leaderboardId) = 0;
    virtual Task<std::vector<RawEntry>> fetchFriends(std::string leaderboardId, std::string channel) = 0;

private:
    template <class T>
    static Ref<LeaderboardEntry<T>> convert(const RawEntry& entry) {
        // Rank and user id carry over as they are, and only the row's text is parsed as T. For the
        // star leaderboard that gives stars and tiebreaker.
        return makeRef<LeaderboardEntry<T>>(entry.rank, entry.userId, fromJsonText<T>(entry.rowData.text));
    }

    // Keeps the order in which the rows arrived and does not sort; a caller that merges or changes
    // rows can sort with the definition's comparer. No rows give an empty list.
    template <class T>
    static Entries<T> convertAll(const std::vector<RawEntry>& rawEntries) {
        Entries<T> entries;
        for (const auto& entry : rawEntries) entries.push_back(convert<T>(entry));
        return entries;
    }
};

} // namespace tidelark
