// The lure school's modals: what a locked feature is, whether to skip, and what a finished tier has unlocked.
// Interface: the menu explains a locked feature.
#pragma once

#include "core/startup/needs.h"
#include "screens/lure_school/lure_school_display.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class FishServiceApi;
class LureSchoolServiceApi;
class Image;
class RewardServiceApi;
class WebImage;

class UILureSchoolFeatureInfoController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        LureSchoolUnlock feature{};
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    void refreshUI() const;
    void onGoToLureSchool();

private:
    DESCRIBED;

    void showParagraph(int number, const Event<std::string>& text, WebImage& picture) const;

    Event<std::string> featureName, featureDesc1Text, featureDesc2Text, featureDesc3Text;
    Handle<WebImage> featureDesc1Image, featureDesc2Image, featureDesc3Image;
    LureSchoolUnlock feature = LureSchoolUnlock::Casting;
};

/// For one tier or, without set-up data, for all that are left.
class UILureSchoolSkipController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        std::string tierID;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    void onSkip(bool skip);
    void onSkipAll(bool skip);

private:
    DESCRIBED;

    RewardTiles rewardItemList;
    Event<std::string> title, body;
    Ref<LureSchoolItem> tier;
    Needs<FishServiceApi> fishService;
    Needs<LureSchoolServiceApi> lureSchoolService;
    Needs<RewardServiceApi> rewardService;
};

class UILureSchoolUnlockController : public UISimpleSceneController {
public:
    struct SetupData : ISetupData {
        std::string tierID;
    };

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    void refreshUI() const;
    /// After the very first tier it stays open, and the template goes on to explain the school.
    void onContinue();

private:
    DESCRIBED;

    Event<std::string> unlockedFeatureName, unlockedFeatureDesc, unlockedFeatureSliderTotal;
    Event<std::string> nextFeatureName, nextFeatureTask, FTUEUnlockTitle;
    Handle<Image> unlockedFeatureImage;
    RewardTiles rewardItemList;
    Event<> onNoNextFeature, onFirstFeatureUnlocked;
    Ref<LureSchoolItem> unlockedTier;
    Needs<FishServiceApi> fishService;
    Needs<LureSchoolServiceApi> lureSchoolService;
    Needs<RewardServiceApi> rewardService;
};

} // namespace tidelark
