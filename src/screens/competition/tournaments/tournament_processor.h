// Settles the rewards of finished tournaments: a completion screen for the newest of each category, then one claim
// for all the others. Make one for each run.
#pragma once

#include "core/startup/needs.h"
#include "engine/async/cancellation.h"
#include "engine/object/containers.h"
#include "services/player/tournament/category_type.h"

namespace tidelark {

class FTUEManager;
class RewardServiceApi;
class TournamentServiceApi;
struct TournamentConfig;
struct TournamentRewardGrant;

class TournamentProcessor : public Object {
public:
    using Grant = Ref<TournamentRewardGrant>;

    /// Does nothing during the tutorial. A grant whose completion screen cannot be shown joins the final claim. A
    /// failed claim fails the run at once, and what it had not claimed yet waits on the server for a later run.
    Task<> processTournamentResults(CancellationToken token);

    /// These end when what was granted has been presented.
    static Task<> claimTournamentReward(Handle<RewardServiceApi> rewards, Grant grant);
    static Task<> claimTournamentRewards(Handle<RewardServiceApi> rewards, std::vector<Grant> grants);

private:
    Task<> processTournamentResult(Grant grant);
    Task<> showAndClaim(Grant grant, Ref<TournamentConfig> config);
    Task<> claimPendingRewards();

    std::vector<Grant> pendingRewardGrants;
    OrderedSet<CategoryType> categoryTypesShown;
    CancellationToken cancellationToken;
    Needs<FTUEManager> ftueManager;
    Needs<RewardServiceApi> rewardService;
    Needs<TournamentServiceApi> tournamentService;
};

} // namespace tidelark
