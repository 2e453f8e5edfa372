// The rows of the season's reward track: a stage with its free and premium reward, the offer to buy the current stage,
// and the vault, which holds the premium rewards beyond the last stage one at a time.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "services/player/store/currency_price.h"
#include "services/progression/seasons/reward_season_user_data.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class FatalMessageManager;
class FishServiceApi;
class Label;
class RewardItemController;
class RewardSeasonServiceApi;
class RewardServiceApi;
class UserServiceApi;
struct RewardItem;

using SeasonStage = RewardSeasonUserData::Entry::Stage;

class SeasonRewardItemViewModel : public SimpleBaseModel {
public:
    SeasonRewardItemViewModel() : SimpleBaseModel("ui_seasonPass_rewardItemRow") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    bool isCurrentStage = false;
    std::string seasonId;
    Ref<SeasonStage> stageItem;
    bool canCollectPremiumRewards = false;
    Ref<RewardItem> standardRewardItem;
    Ref<RewardItem> premiumRewardItem;

    bool hasStandardRewards() const;
    bool hasPremiumdRewards() const;
};

class SeasonRewardVaultItemViewModel : public SimpleBaseModel {
public:
    SeasonRewardVaultItemViewModel() : SimpleBaseModel("ui_seasonPass_bonusBank") {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    bool isCurrentStage = false;
    std::string seasonId;
    Ref<SeasonStage> stageItem;
    bool canCollectPremiumRewards = false;
    Ref<RewardItem> premiumRewardItem;
    bool isVaultUnlocked = false;
    bool isComplete = false;
};

class SeasonRewardFinishRankViewModel : public SimpleBaseModel {
public:
    explicit SeasonRewardFinishRankViewModel(CurrencyPrice currencyPrice)
        : SimpleBaseModel("FinishRank"), CurrencyPrice(currencyPrice) {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    const tidelark::CurrencyPrice CurrencyPrice;
};

/// A heading between groups of stages. No screen groups them yet.
class SeasonsSectionHeaderViewModel : public SimpleBaseModel {
public:
    SeasonsSectionHeaderViewModel() : SimpleBaseModel("ColumnTitle") {}
    ViewHolderFactory GetNewModelViewHolder() const override;
};

/// The price of the current stage, on the row in front of it.
class SeasonFinishRankItemController : public Component {
public:
    void setData(const Ref<SeasonRewardFinishRankViewModel>& model);
    /// Above the rows beside it.
    void onUpdate() override;

private:
    DESCRIBED;

    Handle<Label> cost;
};

struct SeasonRewardStateEvents : Component {
    Event<> onRowLocked, onRowUnlocked, onRowCurrent, onRowCollected;
    Event<> onStandardItemUnClaimable, onStandardItemClaimable, onStandardItemClaimed;
    Event<> onPremiumItemUnClaimable, onPremiumItemClaimable, onPremiumItemLocked, onPremiumItemClaimed;
    Event<> onNoPremiumReward, onNoStandardReward, onPremiumReward, onStandardReward;

private:
    DESCRIBED;
};

struct SeasonRewardVaultItemStateEvents : Component {
    Event<> onItemClaimable, onItemLocked, onAllCollected;

private:
    DESCRIBED;
};

class SeasonRewardItemController : public Component {
public:
    void setData(const Ref<SeasonRewardItemViewModel>& model);
    /// "standard" or anything that starts with an s claims the free reward; any other text the premium one.
    void onClaimReward(std::string input);
    void onInfo();
    Task<> onPurchasePass(Ref<RewardSeasonUserData> rewardSeasonUserData);

private:
    DESCRIBED;

    Task<> claim(bool standard);
    Task<> offerPass();

    Handle<Label> stageIndex;
    Handle<RewardItemController> seasonPassRewardImage1;
    Handle<RewardItemController> seasonPassRewardImage2;
    Handle<SeasonRewardStateEvents> seasonRewardsStateEvents;
    Ref<SeasonRewardItemViewModel> currentSeasonRewardsRowModel;
    std::string lockKey = "SEASON_REWARD_COLLECT_LOCK";
    Needs<FatalMessageManager> fatalMessageManager;
    Needs<FishServiceApi> fishService;
    Needs<RewardSeasonServiceApi> rewardSeasonService;
    Needs<RewardServiceApi> rewardService;
    Needs<UserServiceApi> userService;
};

class SeasonRewardVaultItemController : public Component {
public:
    void setData(const Ref<SeasonRewardVaultItemViewModel>& model);
    void onClaimReward();
    void onVaultInstructions();

private:
    DESCRIBED;

    Task<> claim();

    Handle<Label> stageIndex;
    Handle<RewardItemController> seasonPassRewardImage1;
    Handle<SeasonRewardVaultItemStateEvents> seasonRewardsVaultStateEvents;
    Ref<SeasonRewardVaultItemViewModel> currentSeasonRewardsVaultRowModel;
    std::string lockKey = "SEASON_REWARD_COLLECT_LOCK";
    Needs<FishServiceApi> fishService;
    Needs<RewardSeasonServiceApi> rewardSeasonService;
    Needs<RewardServiceApi> rewardService;
};

} // namespace tidelark
