// Opens the cases of a batch. For each one: the closed case, its items one tap at a time, and an overview whose button
// leads to the next case. The template animates the stages, and calls `populateCurrentReward` when a case comes up.
#pragma once

#include "core/startup/needs.h"
#include "screens/common/ui_reward_description.h"
#include "screens/rewards/reveal/currency_flights.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

#include <deque>

namespace tidelark {

class FishServiceApi;
class RewardServiceApi;
class FTUEManager;
class Label;
class MysteryRewardController;
struct RewardGrant;

class UIOpenPackController : public UISimpleSceneController {
public:
    using CurrencyItem = tidelark::CurrencyItem;

    /// Of the three lists, the first that holds anything counts.
    struct OpenPackUIData : ISetupData {
        /// Claimed during the set-up, and shown as one case.
        std::vector<Ref<RewardGrant>> rewardGrants;
        /// Shown as one case.
        std::vector<Ref<RewardedItem>> rewardedItems;
        /// One case each, named by its preview. The screen takes them from the front.
        RewardDescriptions rewardDescriptions;
        /// This screen's own skip leads to its overview, and leaves this alone.
        bool skipRequested = false;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData) override;
    Task<> ShowAsync() override;

    void populateCurrentReward();
    /// Reveals the next item; after the last, the overview.
    void OnNext();
    void OnSkip() { gotoOverview(); }
    Task<> OnClaim();
    /// The header changes when the template's background covers the screen behind, not with the focus.
    void BackgroundReady();
    void revealItem(const Ref<UIRewardDescription>& rewardItem, bool setHeaderDetails);
    void overrideCaseTitle(const std::string& title);

    void onCreate() override;

protected:
    void _internalGainFocusAsync() override {}

private:
    DESCRIBED;

    Task<> claimGrants();
    void enqueueRewardedItem(const Ref<RewardedItem>& rewardedItem);
    void enqueueItemsOf(const UIRewardDescription& reward);
    void createSummaryItem(const Ref<UIRewardDescription>& item);
    /// Takes the next case. False when there is none, or it has no preview.
    bool processCaseContents();
    void setTitleAndCase(const UIRewardDescription& reward);
    void gotoOverview();
    Task<> onProcessCurrency();

    Event<> OnReveal, OnOpen, OnRefresh, OnPackOverview;
    /// In place of the others while the duel tutorial leads the player.
    Event<> OnShowFTUE, OnOpenFTUE, OnPackOverviewFTUE;
    Event<int> OnItemsRemaining;
    Handle<Label> locationTitle, packTitle;
    Handle<Node> rodLevelPackIndicator;
    Handle<MysteryRewardController> rewardController, openCaseRewardTemplate;
    Handle<Node> packOverviewContainer;
    Handle<Node> tackleBoxContainer, lidContainerBoost, lidContainerLure, lidContainerRod;

    Ref<OpenPackUIData> loadData;
    Ref<UIRewardDescription> currentRewardDescription;
    /// The items of this case that are still to be revealed.
    std::deque<Ref<UIRewardDescription>> queue;
    bool isFirstItem = true;
    std::vector<CurrencyItem> currencyRewardsToProcess;
    /// The pack whose case is on stage.
    std::string currentPreviewSet;
    Handle<Node> currentBoxGo, currentBoxLid;
    Needs<FTUEManager> ftueManager;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;
};

} // namespace tidelark
