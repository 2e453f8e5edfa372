// The implementation of LeaderboardServiceApi.
#pragma once

#include "services/progression/leaderboards/leaderboard_service_api.h"

namespace tidelark {

class ConnectionServiceApi;
struct OstrelUpdatedEvent;

// Supplies only the untyped fetches. They are private here because callers reach them through the
// public templates of the interface.
class LeaderboardService : public Object, public LeaderboardServiceApi {
public:
    LeaderboardService();

    Task<std::vector<Ref<FishLeaderboardRow>>> getTopFishLeaderboard(std::optional<int> locationLevel) override;

private:
    Task<Ref<RawEntry>> fetchUserEntry(std::string leaderboardId) override;
    Task<std::vector<RawEntry>> fetchRange(std::string leaderboardId, int minRank, int maxRank) override;
    Task<std::vector<RawEntry>> fetchLocal(std::string leaderboardId) override;
    Task<std::vector<RawEntry>> fetchFriends(std::string leaderboardId, std::string channel) override;
    void readDisabledChannels(const OstrelUpdatedEvent& event);

    Handle<ConnectionServiceApi> connectionService;
    // Replaced as a whole by readDisabledChannels and read by fetchFriends, which looks for the
    // channel's exact name.
    std::vector<std::string> friendLBsDisabledChannels;
};

} // namespace tidelark
