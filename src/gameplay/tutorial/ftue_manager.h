// How far the player has come in the first-time tutorial, of which the server picks the regular or the head-to-head
// flavour. It drives no screen: screens and states ask it, and tell it when a step is done. See docs/flow.md.
#pragma once

#include "core/startup/scene_object_singleton.h"

#include <optional>

namespace tidelark {

struct SidebandDataUpdatedEvent;

class FTUEManager : public SceneObjectSingleton<FTUEManager> {
public:
    enum class CastAndLureTutorialSteps { CAST, LURE, DONE };
    enum class UpgradeAndEquipLureTutorialSteps { UPGRADE, EQUIP, WEIGHT, WEIGHTCAST, HANDOFF, DONE };
    enum class H2HCastAndLureTutorialSteps { CAST, OPEN_GIFT, LURE_1, PLAY_H2H, LURE_2, PLAY_AGAIN, DONE };
    enum class H2HUpgradeAndEquip { UPGRADE, EQUIP, DONE };

    using CastStep = CastAndLureTutorialSteps;
    using UpgradeStep = UpgradeAndEquipLureTutorialSteps;
    using H2HStep = H2HCastAndLureTutorialSteps;
    using H2HLureStep = H2HUpgradeAndEquip;

    static constexpr const char* grantLockKey = "FTUE_SERVICE_GRANT_LOCK";
    static constexpr const char* FTUE_LURE_TO_UPGRADE = "fish_1_2";
    static constexpr const char* FTUE_LURE1_H2H_TO_UPGRADE = "fish_1_2";
    static constexpr const char* FTUE_LURE2_H2H_TO_UPGRADE = "fish_1_3";
    /// In seconds.
    static constexpr int H2H_BOOST_REMINDER_TIME = 30;

    static std::string getUpgradeLureFish() { return FTUE_LURE_TO_UPGRADE; }
    static std::string getUpgradeLure1FishH2H() { return FTUE_LURE1_H2H_TO_UPGRADE; }
    static std::string getUpgradeLure2FishH2H() { return FTUE_LURE2_H2H_TO_UPGRADE; }
    static int getH2HBoostReminderTime() { return H2H_BOOST_REMINDER_TIME; }

    // Each holds the step that the player is to do next.
    CastStep currentCastAndLureTutorialStep{};
    UpgradeStep currentUpgradeAndEquipLureTutorialSteps{};
    H2HStep currentH2hTutorialStep{};
    H2HLureStep currentH2hLureUpgradeSteps{};
    int currentCatchFailCount = 0;

    /// Reads the steps from the player's stages and settings. The start-up does so after login.
    void restoreProgress();

    bool isH2hFtue() const;
    bool isFTUEComplete() const;

    // The regular tutorial, in order. The last step is completed by the server's stage.

    bool isCatchFishTutorialComplete() const { return isPast(CastStep::CAST); }
    bool isLureSelectTutorialComplete() const { return isPast(CastStep::LURE); }
    bool isUpgradeLureTutorialComplete() const { return isPast(UpgradeStep::UPGRADE); }
    bool isEquipLureTutorialComplete() const { return isPast(UpgradeStep::EQUIP); }
    bool isWeightBoostTutorialComplete() const { return isPast(UpgradeStep::WEIGHT); }
    bool isCastWithWeightTutorialComplete() const { return isPast(UpgradeStep::WEIGHTCAST); }
    bool isFtueFinishedStepComplete() const { return isPast(UpgradeStep::HANDOFF); }

    void setCatchFishTutorialComplete();
    void setLureSelectTutorialComplete();
    void setUpgradeLureTutorialComplete();
    void setEquipLureTutorialComplete();
    void setWeightBoostTutorialComplete();
    void setCastWithWeightTutorialComplete();
    void setFtueFinishedStepComplete();

    // The head-to-head tutorial

    bool isCatchFishTutorialH2hComplete() const { return isPast(H2HStep::CAST); }
    bool isOpenH2HGiftComplete() const { return isPast(H2HStep::OPEN_GIFT); }
    bool isH2HLure1Complete() const { return isPast(H2HStep::LURE_1); }
    bool isPlayH2hMatchComplete() const { return isPast(H2HStep::PLAY_H2H); }
    bool isH2HLure2Complete() const { return isPast(H2HStep::LURE_2); }
    bool isH2HPlayAnotherMatchComplete() const { return isPast(H2HStep::PLAY_AGAIN); }
    bool isUpgradeLureH2HTutorialComplete() const { return isPast(H2HLureStep::UPGRADE); }
    bool isEquipLureH2HTutorialComplete() const { return isPast(H2HLureStep::EQUIP); }
    /// The next box to be opened is the tutorial's gift.
    bool isFtueGiftBox() const;

    void setCatchFishTutorialH2hComplete();
    void setOpenH2HGiftComplete() { advanceH2H(H2HStep::LURE_1, H2HLureStep::UPGRADE); }
    void setH2HLure1Complete() { advanceH2H(H2HStep::PLAY_H2H, H2HLureStep::DONE); }
    void setPlayH2hMatchComplete() { advanceH2H(H2HStep::LURE_2, H2HLureStep::UPGRADE); }
    void setH2HLure2Complete() { advanceH2H(H2HStep::PLAY_AGAIN, H2HLureStep::DONE); }
    void setH2HPlayAnotherMatchComplete() { advanceH2H(H2HStep::DONE, {}); }
    void setUpgradeLureH2HTutorialComplete() { advanceH2H({}, H2HLureStep::EQUIP); }
    void setEquipLureH2HTutorialComplete();

    // Grants. A call while one runs joins it, and neither rejects.

    Task<> doH2hGiftStep();
    /// Once, for a player signed in with Facebook; with `force`, for anyone.
    Task<> doFBIncentiveStep(bool force = false);

    // Notices from the screens, for analytics (ftue_manager_notices.cpp)

    void onCastComplete() const { sendCastingStep("cast_action"); }
    void onHook() const { sendCastingStep("hook_action"); }
    void onFishCaughtContinue() const;
    /// In the regular tutorial this also completes the lure step.
    void onLureButtonPressed();
    void onUpgradeLurePressed() const { sendUpgradeStep("upgrade_lure", "click_to_upgrade_lure"); }
    void onStartUpgradeLurePressed() const { sendUpgradeStep("upgrade_lure_menu", "upgrade_lure_to_level_up"); }
    void onDuelButtonPress() const { sendUnlessComplete("click_play_1v1"); }
    void onH2HFishSelected() const { sendUnlessComplete("select_lure_1v1"); }
    /// Opening the duel tutorial's first box.
    void sendFirstBoxStep(const std::string& step) const;
    void enteredTournamentsMenu();
    void sendAnalyticsForFTUEStep(const std::string& step) const;

    /// Rewrites the stored steps so that the next start begins at stage 1 to 4, or else after the tutorial.
    Task<> debug_MarkFTUEComplete(int stageToStartOn);

    void onCreate() override;

protected:
    /// Restores the stored steps once the player has logged in. Without it the tutorial stays at its first step.
    virtual void addInitializer();

private:
    bool isPast(CastStep step) const { return currentCastAndLureTutorialStep > step; }
    bool isPast(UpgradeStep step) const { return currentUpgradeAndEquipLureTutorialSteps > step; }
    bool isPast(H2HStep step) const { return currentH2hTutorialStep > step; }
    bool isPast(H2HLureStep step) const { return currentH2hLureUpgradeSteps > step; }

    void startupInitializer();
    void restoreRegularSteps();
    bool isTutorialLureUpgraded() const;
    void restoreH2HStep();
    void finishAllTracks();
    void handleSidebandData(const SidebandDataUpdatedEvent& event);

    // These move a track and save it.
    void advance(CastStep step);
    void advance(UpgradeStep step);
    void advanceH2H(std::optional<H2HStep> step, std::optional<H2HLureStep> lureStep);

    void sendCastingStep(const std::string& step) const;
    void sendUpgradeStep(const std::string& step, const std::string& secondH2HLureStep) const;
    void sendUnlessComplete(const std::string& step) const;

    std::optional<Promise<>> fbIncentivePromise;
    std::optional<Promise<>> h2hCastCompletePromise;
};

} // namespace tidelark
