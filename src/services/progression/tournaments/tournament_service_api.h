// Tournaments: the schedule, the player's entries and rewards, and the leaderboards. The schedule is kept whole
// ("unfiltered") and reduced to what this player should see ("filtered").
#pragma once

#include "core/events/event_hub_event.h"
#include "services/progression/tournaments/tournament_info.h"
#include "services/progression/tournaments/tournament_leaderboard.h"

namespace tidelark {

struct CurrencyPrice;
struct StoreItemDefn;
struct TournamentRewardGrant;
struct TournamentStageRewardGrant;
struct User;

using TournamentInfos = std::vector<Ref<TournamentInfo>>;

/// A new subscriber is told the present schedule, which is empty before the first push.
struct TournamentScheduleUpdatedEvent : EventHubEvent {
    /// Filtered.
    TournamentInfos scheduledTournaments;
};

/// The new data is on the player. A new subscriber gets one.
struct TournamentUserDataUpdatedEvent : EventHubEvent {};

class TournamentServiceApi {
public:
    using TournamentEntry = TournamentUserData::TournamentEntry;

    virtual ~TournamentServiceApi() = default;

    /// Fetched when the filtered schedule lacks it.
    virtual Task<Ref<TournamentConfig>> getTournamentConfig(std::string tournamentId) = 0;
    /// In the filtered schedule.
    virtual bool doesTournamentExist(const std::string& tournamentId) const = 0;
    /// No value for a tournament that is unknown or has no entry requirements.
    virtual std::optional<bool> isQualifiedForTournament(const std::string& tournamentId) const = 0;
    /// Those that require a finish in this one. No list before the first push.
    virtual std::optional<TournamentInfos> getTournamentsUnlockedBy(const std::string& tournamentId) const = 0;
    virtual Ref<TournamentInfo> getTournamentFromUnfilteredSchedule(const std::string& tournamentId) const = 0;

    /// The entry token of that price.
    virtual Ref<StoreItemDefn> getStoreItem(float price) const = 0;
    virtual bool isRoundFreeForUser(const CurrencyPrice& currencyPrice) const = 0;

    /// "logo.png" and "background" give "logo_background.png". Empty when there is no image.
    static std::string getTournamentImage(const std::string& imageUrl, const std::string& imageSuffix);
    static std::string getTournamentImage(const Ref<TournamentConfig>& config, const std::string& imageSuffix);
    static std::string getTournamentImage(const Ref<TournamentInfo>& info, const std::string& imageSuffix);

    /// The scheduled config, with its reward preview filled in for every holder.
    virtual Task<Ref<TournamentConfig>> getTournamentRewardsAndUpdateConfigIfNeeded(std::string tournamentId) = 0;

    virtual TournamentInfos getActivePlayableTournaments() const = 0;
    virtual TournamentInfos getActiveTournaments() const = 0;
    virtual TournamentInfos getPlayableUserTournaments(const Ref<User>& user) const = 0;

    virtual Ref<TournamentEntry> getActiveUserTournamentEntry(const std::string& tournamentId) const = 0;
    virtual Ref<TournamentEntry> getCompletedUserTournamentEntry(const std::string& tournamentId) const = 0;
    /// The active entry, or else the completed one.
    virtual Ref<TournamentEntry> getUserTournamentEntry(const std::string& tournamentId) const = 0;
    /// The first completed entry whose reward is still to be claimed.
    virtual Ref<TournamentEntry> getNextTournamentStandingsToDisplay() const = 0;

    /// With `checkForBagType`, only a grant that has something to claim.
    virtual Ref<TournamentRewardGrant> getPendingRewardGrant(std::int64_t rewardDefnId, bool checkForBagType) const = 0;
    /// The latest one.
    virtual Ref<TournamentStageRewardGrant> getPendingStageRewardGrant() const = 0;
    /// Of every tournament when the id is empty. Never an empty list.
    virtual std::optional<std::vector<std::int64_t>>
    getPendingStageRewardGrantIds(const std::string& tournamentId) const = 0;

    /// Of the instance that the player has entered. Kept for a minute.
    virtual Task<Ref<TournamentLeaderboard>> getTournamentLeaderboard(const std::string& tournamentId,
                                                                      std::optional<int> stageIndex) = 0;
    /// The player's latest row, or an empty one. Kept for six minutes.
    virtual Task<Ref<TournamentLeaderboard::Entry>> getTournamentEntry(std::string tournamentInstanceId) = 0;
    virtual Task<TournamentLeaderboardResult> getLeaderboard(LeaderboardSpan leaderboardSpan) = 0;
    virtual void invalidateLeaderboardCaches(const std::string& tournamentInstanceId,
                                             std::optional<int> stageIndex) = 0;
    /// For their first stages only.
    virtual void invalidateAllActiveUserTournamentLeaderboardCaches() = 0;
};

} // namespace tidelark
