// One row of a table of prizes: a rank of a tournament or an adventure, and what it wins.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/node.h"
#include "services/player/rewards/bag_reward.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class FishServiceApi;
class Label;
class RewardServiceApi;
class TournamentRewardItems;
struct AdventureGroupRewardDefn;

class TournamentRewardViewModel : public SimpleBaseModel {
public:
    TournamentRewardViewModel() : SimpleBaseModel("ui_tournaments_item_rewardRow") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    /// From 1.
    int rank = 0;
    Ref<BagRewardPreview::RewardDefn> reward;
    /// Shown in place of `reward`.
    Ref<AdventureGroupRewardDefn> adventureReward;
    bool isLastRank = false;
};

class TournamentRewardController : public Component {
public:
    void setData(const Ref<TournamentRewardViewModel>& model);

private:
    DESCRIBED;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;

    Handle<Node> zebraStripe;
    Handle<Label> rankField;
    Handle<TournamentRewardItems> rewardItems;
};

} // namespace tidelark
