// One scheduled tournament. The tournament service owns these, and every reader shares them.
#pragma once

#include "services/progression/tournaments/tournament_user_data.h"

namespace tidelark {

struct TournamentInfo {
    std::string id;
    Ref<TournamentConfig> config;
    bool userEligible = false;
    Ref<CohortInfo> cohort;

    // A stage index of -1 is the active stage.

    /// The player has entered, and the stage has not ended.
    bool isActive(int stageIndex = -1) const;
    /// The player has finished a round of the stage.
    bool isCompleted(int stageIndex = -1) const;
    bool canUserViewTournament() const;

private:
    DESCRIBED;
    void nameConfig();
    Ref<TournamentUserData::TournamentEntry> userEntry() const;
    bool hasEnded(int stageIndex) const;
};

} // namespace tidelark
