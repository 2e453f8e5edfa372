/*
 * Sends the leaderboard queries to the server and returns raw rows, which the templates of
 * LeaderboardServiceApi turn into typed ones. Each fetch runs one command and unwraps its result,
 * and no rows are cached. The friends query also depends on friendLBsDisabledChannels, which
 * readDisabledChannels rebuilds at each configuration event.
 */
#include "services/progression/leaderboards/leaderboard_service.h"

#include "connection/config/ostrel_config.h"
#include "connection/connection_service_api.h"
#include "core/json/json_convert_extension.h"
#include "services/progression/leaderboards/leaderboard_commands.h"
#include "social/friends/friend_service_api.h"

namespace tidelark {

LeaderboardService::LeaderboardService() : connectionService(getService<ConnectionServiceApi>()) {
    // Until the first event arrives the list is empty, so no channel counts as switched off.
    eventHub().subscribe<OstrelUpdatedEvent>(this, &LeaderboardService::readDisabledChannels);
}

Task<std::vector<Ref<FishLeaderboardRow>>> LeaderboardService::getTopFishLeaderboard(std::optional<int> locationLevel) {
    const auto result = co_await connectionService->runCommand<GetTopFishLeaderboardCommand>({locationLevel});
    co_return result->entries;
}

Task<Ref<LeaderboardService::RawEntry>> LeaderboardService::fetchUserEntry(std::string leaderboardId) {
    const auto result = co_await connectionService->runCommand<GetUserLeaderboardEntryCommand>({leaderboardId});
    co_return result->record.entry;
}

Task<std::vector<LeaderboardService::RawEntry>> LeaderboardService::fetchRange(std::string leaderboardId, int minRank,
                                                                               int maxRank) {
    const auto result =
        co_await connectionService->runCommand<GetLeaderboardEntriesRangeCommand>({leaderboardId, minRank, maxRank});
    co_return result->entries;
}

Task<std::vector<LeaderboardService::RawEntry>> LeaderboardService::fetchLocal(std::string leaderboardId) {
    // Asks for up to 50 rows on either side by count, so the player's rank need not be known
    // beforehand.
    const auto result = co_await connectionService->runCommand<GetLocalLeaderboardEntriesCommand>(
        {leaderboardId, NUM_ENTRIES_ABOVE, NUM_ENTRIES_BELOW});
    co_return result->entries;
}

Task<std::vector<LeaderboardService::RawEntry>> LeaderboardService::fetchFriends(std::string leaderboardId,
                                                                                 std::string channel) {
    // Returns before the friend list or the server is asked. The caller sees an empty result, the
    // same as when no friend has a row.
    if (contains(friendLBsDisabledChannels, channel)) co_return {};
    const auto friends = getService<FriendServiceApi>()->getFriendUserIds();
    const auto result = co_await connectionService->runCommand<GetFriendsLeaderboardEntriesCommand>(
        {leaderboardId, {friends.begin(), friends.end()}});
    co_return result->entries;
}

void LeaderboardService::readDisabledChannels(const OstrelUpdatedEvent& event) {
    // Cleared before the setting is looked up, so an event that lacks it, or whose text yields no
    // list, switches every channel back on instead of keeping the old ones.
    friendLBsDisabledChannels.clear();
    const auto setting = valueOr(event.unfilteredConfigs, "friendLBsDisabledChannels");
    if (!setting) return;
    // The setting is text that holds a JSON array: ["a", "b"] switches off channels a and b.
    if (const auto channels = JsonConvertExtension::Deserialize<std::vector<std::string>>(setting->stringVal))
        friendLBsDisabledChannels = *channels;
}

} // namespace tidelark
