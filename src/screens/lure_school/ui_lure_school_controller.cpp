/*
 * Runs the lure school screen: it lays the player's tiers out as rows, sums up the overall
 * progress and scrolls to the active tier. Setup subscribes refreshUI to changes in the school and
 * in the rewards to claim, showing refreshes once more, and dismissing drops the subscriptions.
 * updateTiers has to come before scrollToSelectedIndex, because it finds the activeIndex that the
 * scroll uses. A tier row calls onCheckIfComplete after a claim, so that the screen can react once
 * everything is collected.
 */
#include "screens/lure_school/ui_lure_school_controller.h"

#include "connection/accounts/social_user_info.h"
#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "engine/ui/controls/scroll_view.h"
#include "screens/common/widgets/profile_pic_controller.h"
#include "screens/lure_school/lure_school_modals.h"
#include "screens/lure_school/lure_school_tier_controller.h"
#include "screens/tutorial/guided_steps_manager.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "social/users/social_user_service_api.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/controls/bel_slider.h"

#include <cmath>

namespace tidelark {

DESCRIBE(UILureSchoolController, UISimpleSceneController) {
    FIELDS(onCompleteAndCollected, onLureSchoolGuide, onComplete, progressPercentage);
    FIELDS(userProfile, LureSchoolTiers, progressSlider, lureSchoolTierContainer);
    METHODS(onShowLureSchoolInfo, onSkipAll, onLureSchoolGuideComplete);
    NEEDS(guidedStepsManager, lureSchoolService, socialUserService);
}

void UILureSchoolController::ShowFeatureLockedUI(LureSchoolUnlock lockedFeature) {
    const auto setupData = makeRef<UILureSchoolFeatureInfoController::SetupData>();
    setupData->feature = lockedFeature;
    SceneUtils::LoadSceneAsyncAndShow("ui_modal_lureSchool_featureInfo", setupData).done();
}

Task<> UILureSchoolController::SetupAsync(Ref<ISetupData> setupData) {
    eventHub().subscribe<LureSchoolUpdatedEvent>(this, &UILureSchoolController::refreshUI);
    eventHub().subscribe<GlobalRewardsToClaimUpdatedEvent>(this, &UILureSchoolController::refreshUI);
    return UISimpleSceneController::SetupAsync(setupData);
}

Task<> UILureSchoolController::ShowAsync() {
    refreshUI();
    co_await UISimpleSceneController::ShowAsync();
    if (!alive()) co_return;
    scrollToSelectedIndex();
    // Raised on every showing until the guide is recorded as done, which onLureSchoolGuideComplete
    // does.
    if (!guidedStepsManager->lureSchoolGuideComplete()) onLureSchoolGuide();
}

Task<> UILureSchoolController::DismissAsync() {
    // The hub may already be gone when the screen is dismissed, so it is reached only while its
    // instance is valid.
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
    return UISimpleSceneController::DismissAsync();
}

void UILureSchoolController::refreshUI() {
    onComplete(!lureSchoolService->isLureSchoolComplete());
    updateTiers();
    updateLureSchoolProgressSlider();
    scrollToSelectedIndex();
    showProfilePicture();
}

// The default picture stays when the player's own cannot be had.
void UILureSchoolController::showProfilePicture() const {
    socialUserService.get()
        ->getSocialUserInfo(loggedInUser()->id)
        .then(this, [this](const Ref<SocialUserInfo>& info) { return userProfile->setImageUrl(info->imageUrl); })
        .catch_(noOwner, [] {})
        .done();
}

void UILureSchoolController::updateTiers() {
    const auto tiers = lureSchoolService->getUserLureSchoolItems();
    if (tiers.empty()) return;
    // The first tier belongs at the bottom but rows run from the top, so the order is reversed.
    // With 7 rows and 5 tiers, row 0 gets tiers[4], row 4 gets tiers[0], and rows 5 and 6 are
    // hidden. If there are more tiers than rows, the last tiers get no row.
    const int shown = int(std::min(tiers.size(), LureSchoolTiers.size()));
    for (int row = 0; row < std::ssize(LureSchoolTiers); ++row) {
        LureSchoolTiers[row]->node()->setActive(row < shown);
        if (row >= shown) continue;
        const auto& tier = tiers[shown - 1 - row];
        LureSchoolTiers[row]->setData(tier);
        // Without a match, activeIndex keeps its last value.
        if (tier->id == loggedInUser()->lureSchool->activeItemId) activeIndex = row;
    }
}

void UILureSchoolController::updateLureSchoolProgressSlider() const {
    const int count = int(lureSchoolService->getUserLureSchoolItems().size());
    if (count == 0) return;
    const auto school = loggedInUser()->lureSchool;
    // Skipped tiers count as done. With 7 tiers, 2 completed and 1 skipped, 3 / 7 gives 42.86 and
    // the text reads 43.
    const int done = int(school->completedItemIds.size() + school->skippedItemIds.size());
    showProgress(*progressSlider, done, count - 1);
    progressPercentage(std::to_string(std::lrint(float(done) / float(count) * 100)));
}

void UILureSchoolController::scrollToSelectedIndex() const {
    constexpr float rowsInContent = 7;
    lureSchoolTierContainer->stopMovement();
    const auto& content = lureSchoolTierContainer->content;
    const float viewport = lureSchoolTierContainer->getComponent<RectTransform>()->height();
    // Leaves half a row in view above the active one. With content 1400 high a row is 200, so row
    // 3 gives 500, while row 0 gives -100 and is raised to 0. In a viewport of 600, row 6 gives
    // 1100 and is held at 800.
    const float wanted = content->height() / rowsInContent * (float(activeIndex) - 0.5f);
    // The inner max keeps the upper bound from falling below 0 when the content is shorter than
    // the viewport; std::clamp needs its bounds in order.
    content->setY(std::clamp(wanted, 0.0f, std::max(content->height() - viewport, 0.0f)));
}

void UILureSchoolController::onShowLureSchoolInfo() const {
    SceneUtils::LoadSceneAsyncAndShow("ui_modal_lureSchool_info").done();
}

void UILureSchoolController::onSkipAll() const {
    SceneUtils::LoadSceneAsyncAndShow("ui_modal_lureSchool_skipAll").done();
}

void UILureSchoolController::onLureSchoolGuideComplete() const {
    guidedStepsManager->setLureSchoolGuideComplete();
}

void UILureSchoolController::onCheckIfComplete() const {
    if (lureSchoolService->isLureSchoolCompleteAndClaimed()) onCompleteAndCollected();
}

} // namespace tidelark
