// The prize wheel. The server decides every spin; the screen plays one stop for each, then claims and reveals them.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class FishServiceApi;
class PrizeWheelServiceApi;
class PrizeWheelSpecialPrizeController;
class RewardItemController;
struct CurrencyPrice;
class RewardServiceApi;
class UserServiceApi;

class UIPrizeWheelController : public UISimpleSceneController {
public:
    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    /// Ignored during a reveal, whose screens hand the focus back between one and the next.
    Task<> GainFocusAsync() override;
    void Dismiss() override;

    /// Free while there is a free spin.
    void spin();
    /// Always paid.
    void bulkSpin();

    void refreshUI();
    void updateTimer();
    void updateWheelState();
    Task<> displaySpins(int64_t spinGrantId);
    /// True, and the player is told, while the special prize is waiting.
    bool blockIfNeedToClaimSpecialReward() const;

private:
    DESCRIBED;

    void handleWheelUpdated();
    void showSlots() const;
    bool maySpin() const;
    void buySpins(int spins, const CurrencyPrice& price);
    Task<> requestSpins(int spins, int cost);
    Task<> playStops(std::vector<int> slotIndexes);

    Event<> onFreeSpin, onNoFreeSpin, onSpinning, onInactive;
    /// Each brings the wheel to rest on its slot.
    std::vector<Event<>> onSlotIndex;
    /// Seconds that the wheel turns before each stop.
    int spinTime = 1;
    Event<std::string> spinCost, multiSpin, multiSpinCost, timer;
    std::vector<Handle<RewardItemController>> wheelSlots;
    Handle<PrizeWheelSpecialPrizeController> specialPrizeController;

    bool expired = false;
    bool isSpinning = false;
    bool rewardFlowProcessing = false;
    Needs<FishServiceApi> fishService;
    Needs<PrizeWheelServiceApi> prizeWheelService;
    Needs<RewardServiceApi> rewardService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
