// The modal in which coins and copies raise a lure's level, and the level-ups that follow from the experience gained.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class FishServiceApi;
class FTUEManager;
class BelSlider;
class Label;
class LureButtonController;
class UserServiceApi;
struct LureUpgradeConfig;
struct User;
struct UserLure;

/// One value at the present level and at the next.
class UpgradeLureStatRow : public Component {
public:
    Handle<Label> currentLevelValue, nextLevelValue;
    Event<> onValueIncrease, onValueEqual;

    void setData(const std::string& current, const std::string& next, bool isIncrease) const;
};

class UIUpgradeLureController : public UISimpleSceneController {
public:
    using Levels = std::vector<Ref<LureUpgradeConfig>>;

    struct SetupData : ISetupData {
        std::string fishID;
        /// Show the level-ups that an upgrade earns.
        bool processRewards = false;
    };

    /// For a lure that the player owns. It replaces a modal that is open.
    static Task<Handle<UIUpgradeLureController>> launchUpgradeLureModal(std::string fishID, bool processRewards);
    /// Shows the player's pending level-ups one after the other, each once.
    static Task<> checkForLevelUp(CancellationToken levelUpCt, Ref<User> user, bool isFtueComplete);
    /// The levels that the lure's copies pay for, from the next one up.
    static Levels getAvailableUpgrades(const Ref<UserLure>& lure);

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    void Dismiss() override;
    Task<> DismissAsync() override;

    Task<> UpgradeLure();
    Task<> UpgradeLureMax();
    /// The template must call it after `onUpgrade` and `onUpgradeB`: input is locked until then.
    Task<> onUpgradeAnimationComplete();
    Task<> goToStore() const;
    void updateLureData() { refreshUI(); }
    void updateLureState();

    void onDestroy() override;

private:
    DESCRIBED;

    Ref<UserLure> ownedLure() const;
    int costOf(const Levels& levels) const;
    void refreshUI();
    void showStats(const UserLure& lure, const LureUpgradeConfig& next) const;
    Task<> buy(Levels levels);
    Task<> performUpgrade(int level, int coinCost);
    void celebrate();
    void cleanUp();
    bool canMakeUpgrade() const;
    void passTutorialStepWithoutUpgrade() const;

    Handle<LureButtonController> upgradeLureButton;
    Handle<Label> lureButtonLevel, lureButtonInstances;
    Handle<BelSlider> lureButtonInstancesSlider;
    /// The experience flies from it too.
    Handle<Label> upgradeCostLabel;
    Handle<Node> maxUpgradeButton;
    Handle<Label> upgradeMaxLevelLabel, upgradeMaxCostLabel;
    Handle<UpgradeLureStatRow> power, weight, chance, XP;
    Event<> onHideCloseButton, onShowCloseButton, onUpgradeAvailable, onUpgradeNotAvailable;
    /// The second is for the duel tutorial's second lure.
    Event<> onUpgrade, onUpgradeB;
    Event<> onFTUEShow, onFTUEClose, onFTUEBClose;

    std::string fishID;
    bool processRewards = false;
    Ref<UserLure> selectedLure;
    bool isFtueCompleteOnStart = false;
    bool isUpgrade1CompleteOnStart = false;
    /// The modal is a step of the duel tutorial.
    bool ftueUpgradeStep = false;
    /// From the press until the animation has ended.
    bool _upgrading = false;
    InputLock _animationLock;
    Task<> xpAnimUpdateTcs = Task<>::resolved();
    std::optional<CancellationSource> levelUpCts;
    Needs<FTUEManager> ftueManager;
    Needs<FishServiceApi> fishService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
