// The scheduled tournaments, whole and reduced to those that this player should see.
#pragma once

#include "services/progression/tournaments/tournament_service_api.h"

namespace tidelark {

class TournamentSchedule {
public:
    void replace(const TournamentInfos& tournaments);
    /// Puts a fetched tournament last, in place of any with that id. Does nothing before the first `replace`.
    void merge(const std::string& tournamentId, const Ref<TournamentInfo>& tournament);

    const TournamentInfos& filtered() const { return scheduledTournaments; }
    Ref<TournamentInfo> findFiltered(const std::string& tournamentId) const;
    Ref<TournamentInfo> findUnfiltered(const std::string& tournamentId) const;
    std::optional<TournamentInfos> unlockedBy(const std::string& tournamentId) const;

private:
    bool tournamentPassesScheduleFilter(const TournamentInfo& tournament) const;
    void admit(const Ref<TournamentInfo>& tournament);

    TournamentInfos scheduledTournaments;
    std::optional<TournamentInfos> unFilteredScheduledTournaments;
};

} // namespace tidelark
