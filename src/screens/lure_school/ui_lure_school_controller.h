// The lure school: a ladder of tiers, each a task that unlocks a feature and pays a reward.
// Interface: whatever the lure school locks opens it, or asks it about the lock.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "services/player/lure_school/lure_school_records.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class SocialUserServiceApi;
class LureSchoolServiceApi;
class GuidedStepsManager;
class BelSlider;
class LureSchoolTierController;
class ProfilePicController;
class ScrollView;

class UILureSchoolController : public UISimpleSceneController, public ILocalization {
public:
    /// For the button of a feature that the school still locks.
    static void ShowFeatureLockedUI(LureSchoolUnlock lockedFeature);

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> DismissAsync() override;

    void refreshUI();
    void localizeText() override { updateTiers(); }
    void updateTiers();
    void updateLureSchoolProgressSlider() const;
    void scrollToSelectedIndex() const;

    void onShowLureSchoolInfo() const;
    void onSkipAll() const;
    void onLureSchoolGuideComplete() const;
    void onCheckIfComplete() const;

private:
    DESCRIBED;

    void showProfilePicture() const;

    Event<> onCompleteAndCollected, onLureSchoolGuide;
    /// True while tiers remain.
    Event<bool> onComplete;
    Event<std::string> progressPercentage;
    Handle<ProfilePicController> userProfile;
    /// Top first. The first tier takes the lowest row in use.
    std::vector<Handle<LureSchoolTierController>> LureSchoolTiers;
    Handle<BelSlider> progressSlider;
    Handle<ScrollView> lureSchoolTierContainer;

    /// The row of the active tier.
    int activeIndex = 0;
    Needs<GuidedStepsManager> guidedStepsManager;
    Needs<LureSchoolServiceApi> lureSchoolService;
    Needs<SocialUserServiceApi> socialUserService;
};

} // namespace tidelark
