// The hub's finished tournaments: a row of two tiles, each of which opens the standings and claims the reward.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class RewardServiceApi;
class TournamentServiceApi;
class Label;
class TournamentCompletedViewModel;
class WebImage;
struct TournamentRewardGrant;

class TournamentCompleteItemController : public Component {
public:
    void setData(const Ref<TournamentRewardGrant>& grant);
    Task<> onCompleteItemPress();

private:
    DESCRIBED;

    Handle<WebImage> background, tournImage;
    Handle<Label> rank, suffix, btnText;
    Ref<TournamentRewardGrant> data;
    /// Quick taps open the standings once.
    bool pressing = false;
    Needs<RewardServiceApi> rewardService;
    Needs<TournamentServiceApi> tournamentService;
};

class TournamentCompletedRowController : public Component {
public:
    void setData(const Ref<TournamentCompletedViewModel>& model) const;

private:
    DESCRIBED;

    std::vector<Handle<TournamentCompleteItemController>> items;
};

/// Claims the grant and presents what it gave. A refusal is explained, and nothing else changes.
Task<> claimTournamentGrant(Handle<RewardServiceApi> rewards, Ref<TournamentRewardGrant> grant);

} // namespace tidelark
