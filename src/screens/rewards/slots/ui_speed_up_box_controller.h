// One slot's bag: what it holds, and the buttons that start its timer, open it now for cash, or claim it.
// Interface: the menu opens a slot's bag.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class FishServiceApi;
class MysteryBoxServiceApi;
class RewardServiceApi;
class UserServiceApi;
class FTUEManager;
class Label;
class WebImage;
struct MysteryBoxEntry;
struct MysteryBoxUpdatedEvent;
struct RewardedItem;
struct UIRewardDescription;

class UISpeedUpBoxController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        explicit SetupData(Ref<MysteryBoxEntry> entry) : userEntry(std::move(entry)) {}
        Ref<MysteryBoxEntry> userEntry;
    };

    enum class MysteryBoxSlotState { DEFAULT, EMPTY, LOCKED, UNLOCKING, READY };

    struct StateEvents {
        Event<> onLocked, onUnlocking, onClaimReady;
        /// This bag is locked, and while the other one's timer runs it can only be opened for cash.
        Event<> onOtherCaseUnlocking;
    };
    struct BoxTypeStates {
        Event<> onLuresGuaranteedAndCoins, onLuresGuaranteedNoCoins, onNoLuresGuaranteedAndCoins,
            onNoLuresGuaranteedNoCoins, onRodsNoCoins, onRodsAndCoins;
    };
    struct H2HFtueEvents {
        Event<> onShowFtue, onHideFtue;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    void Dismiss() override;

    Task<> onUnlock();
    Task<> onOpenNow();
    Task<> onClaim();

    void refreshUI();
    void updateState();
    void updateTimer();
    /// The duel tutorial is waiting for its gift to be opened.
    bool isH2hFtue() const;

private:
    DESCRIBED;

    void handleBoxesUpdated(const MysteryBoxUpdatedEvent& event);
    void enter(MysteryBoxSlotState state, const Event<>& event);
    Task<> open(Promise<std::vector<Ref<RewardedItem>>> command);

    // What the bag holds (speed_up_box_contents.cpp)
    void showContents() const;
    void SetBoxTitle(const UIRewardDescription& description) const;
    void SetCoins(const std::string& text) const;
    void SetGuaranteedLureRarityShardCounts(const UIRewardDescription& description) const;
    void SetRods(const UIRewardDescription& description) const;
    void SetBoxTypeState(const UIRewardDescription& description) const;

    StateEvents stateEvents;
    H2HFtueEvents h2HFtueEvents;
    BoxTypeStates boxTypeStates;
    Handle<WebImage> boxImage;
    Handle<Label> boxTitleTextField, shardsInBoxTextField, unlockTimeField, boxTimerField, speedupCostFIeld,
        coinsTextField;
    /// By rarity, from common.
    std::vector<Handle<Node>> lureObjects;
    std::vector<Handle<Label>> guaranteedLureRarityShards;
    /// By level, from 1.
    std::vector<Handle<Node>> rodObjects;
    std::vector<Handle<Label>> rodShardAmounts;

    /// Empty once the slot is.
    Ref<MysteryBoxEntry> userEntry;
    MysteryBoxSlotState mysteryBoxSlotState = MysteryBoxSlotState::DEFAULT;
    Needs<FTUEManager> ftueManager;
    Needs<FishServiceApi> fishService;
    Needs<RewardServiceApi> rewardService;
    Needs<UserServiceApi> userService;
    Needs<MysteryBoxServiceApi> mysteryBoxService;
};

} // namespace tidelark
