// The implementation of TournamentServiceApi.
#pragma once

#include "core/cache/cache.h"
#include "engine/async/signal.h"
#include "services/player/value_types.h"
#include "services/progression/progression_service.h"
#include "services/progression/tournaments/tournament_schedule.h"

#include <deque>
#include <map>

namespace tidelark {

class StoreServiceApi;
struct RewardGrant;

// Joins the stored schedule with the player's record and the leaderboards. Getters with a plain
// return type answer at once from what is held, while those that return a Task may have to wait.
class TournamentService : public ProgressionService, public TournamentServiceApi {
public:
    TournamentService();
    void destroy() override;

    // The id is taken by value, so it stays valid if the work goes on after the caller's string is
    // gone.
    Task<Ref<TournamentConfig>> getTournamentConfig(std::string tournamentId) override;
    bool doesTournamentExist(const std::string& tournamentId) const override;
    // Test for a value before reading the bool: used as a condition, the optional itself is true
    // even when it holds false.
    std::optional<bool> isQualifiedForTournament(const std::string& tournamentId) const override;
    std::optional<TournamentInfos> getTournamentsUnlockedBy(const std::string& tournamentId) const override;
    Ref<TournamentInfo> getTournamentFromUnfilteredSchedule(const std::string& tournamentId) const override;
    Ref<StoreItemDefn> getStoreItem(float price) const override;
    bool isRoundFreeForUser(const CurrencyPrice& currencyPrice) const override;
    Task<Ref<TournamentConfig>> getTournamentRewardsAndUpdateConfigIfNeeded(std::string tournamentId) override;

    TournamentInfos getActivePlayableTournaments() const override;
    TournamentInfos getActiveTournaments() const override;
    TournamentInfos getPlayableUserTournaments(const Ref<User>& user) const override;
    Ref<TournamentEntry> getActiveUserTournamentEntry(const std::string& tournamentId) const override;
    Ref<TournamentEntry> getCompletedUserTournamentEntry(const std::string& tournamentId) const override;
    Ref<TournamentEntry> getUserTournamentEntry(const std::string& tournamentId) const override;
    Ref<TournamentEntry> getNextTournamentStandingsToDisplay() const override;

    Ref<TournamentRewardGrant> getPendingRewardGrant(std::int64_t rewardDefnId, bool checkForBagType) const override;
    Ref<TournamentStageRewardGrant> getPendingStageRewardGrant() const override;
    std::optional<std::vector<std::int64_t>>
    getPendingStageRewardGrantIds(const std::string& tournamentId) const override;

    // The id comes by reference here, unlike in getTournamentConfig, so it must be used or copied
    // before any wait.
    Task<Ref<TournamentLeaderboard>> getTournamentLeaderboard(const std::string& tournamentId,
                                                              std::optional<int> stageIndex) override;
    Task<Ref<TournamentLeaderboard::Entry>> getTournamentEntry(std::string tournamentInstanceId) override;
    Task<TournamentLeaderboardResult> getLeaderboard(LeaderboardSpan leaderboardSpan) override;
    void invalidateLeaderboardCaches(const std::string& tournamentInstanceId, std::optional<int> stageIndex) override;
    void invalidateAllActiveUserTournamentLeaderboardCaches() override;

private:
    /// An instance id and a stage index.
    using StageKey = std::pair<std::string, std::optional<int>>;
    using LatestEntry = Holder<Ref<TournamentLeaderboard::Entry>>;

    // Ties a config to the hash of the reward table it carries, so that it can be found again by
    // hash.
    struct RewardCacheItem {
        std::string rewardTableHash;
        Ref<TournamentConfig> config;
    };

    // Takes the list in the form in which TournamentTopic signals it: the whole schedule, not a
    // change to it.
    void handleTournamentScheduleUpdated(const TournamentInfos& tournaments);
    void updateUserHiddenTournamentIds();
    // A sideband replaces the whole user record, so an entry obtained earlier may no longer belong
    // to the current one.
    void handleSidebandData(const SidebandData& sideband) override;

    Task<Ref<TournamentInfo>> getTournamentInfo(std::string tournamentId);
    /// A config that carries the reward table of that hash.
    Task<Ref<TournamentConfig>> getRewardTable(std::string tournamentId, std::string rewardTableHash);
    Task<Ref<TournamentLeaderboard>> loadLeaderboard(StageKey stage);
    // The result is keyed by instance id, so each row can be matched to its request whatever the
    // order.
    Task<std::map<std::string, LatestEntry>> loadLatestEntries(std::vector<std::string> instanceIds);

    /// An empty record when the player has none.
    Ref<TournamentUserData> userData() const;
    std::vector<Ref<RewardGrant>> pendingGrants() const;

    Handle<StoreServiceApi> storeService;
    TournamentSchedule _schedule;
    // A key without a stage index is distinct from one with index 0, so {"a", none} and {"a", 0}
    // are separate cache entries.
    Ref<ICache<StageKey, Ref<TournamentLeaderboard>>> tournamentLeaderboardCache;
    Ref<ICache<std::string, LatestEntry>> tournamentEntryCache;
    /// Oldest first.
    std::deque<RewardCacheItem> rewardTableHashCache;
    EventHubChannel<TournamentScheduleUpdatedEvent> _scheduleChannel;
    EventHubChannel<TournamentUserDataUpdatedEvent> _userDataChannel;
    // Declared last and therefore destroyed first, while the schedule, the caches and the event
    // channels still exist.
    ScopedConnection _topicConnection;
};

} // namespace tidelark
