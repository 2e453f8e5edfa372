/*
 * Drives three modals of the lure school: one explains a feature, one offers to skip a tier or all
 * of them, and one celebrates an unlocked tier and names the next. Each takes its feature or tier
 * from the setup data and fills its texts through events. The skip modal closes without waiting
 * for its request, which runs on in a separate task.
 */
#include "screens/lure_school/lure_school_modals.h"

#include "assets/asset_settings.h"
#include "core/localization/translate.h"
#include "engine/content/resources.h"
#include "engine/describe/describe.h"
#include "engine/ui/graphics/image.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "screens/lure_school/ui_lure_school_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/images/web_image.h"

#include <fmt/format.h>

namespace tidelark {
namespace {

/// It outlives the modal. An empty id skips every tier that is left.
Task<> sendSkip(Handle<LureSchoolServiceApi> school, std::string tierId, std::string lockName) {
    // The lock lives in the coroutine, so it is held until the request ends and is released on
    // failure as well. The parameters are taken by value because they must outlast the call that
    // passed them.
    const InputLock lock(std::move(lockName), BusyIndicator::Allowed);
    co_await school->skipLureSchoolItem(tierId);
}

} // namespace

DESCRIBE(UILureSchoolFeatureInfoController, UISimpleSceneController) {
    FIELDS(featureName, featureDesc1Text, featureDesc2Text, featureDesc3Text);
    FIELDS(featureDesc1Image, featureDesc2Image, featureDesc3Image);
    METHOD(onGoToLureSchool);
}
DESCRIBE(UILureSchoolSkipController, UISimpleSceneController) {
    FIELDS(rewardItemList, title, body);
    METHODS(onSkip, onSkipAll);
    NEEDS(lureSchoolService, rewardService, fishService);
}
DESCRIBE(UILureSchoolUnlockController, UISimpleSceneController) {
    FIELDS(unlockedFeatureName, unlockedFeatureDesc, unlockedFeatureSliderTotal, nextFeatureName, nextFeatureTask);
    FIELDS(FTUEUnlockTitle, unlockedFeatureImage, rewardItemList, onNoNextFeature, onFirstFeatureUnlocked);
    METHOD(onContinue);
    NEEDS(lureSchoolService, rewardService, fishService);
}

Task<> UILureSchoolFeatureInfoController::SetupAsync(Ref<ISetupData> setupData) {
    if (const auto data = as<SetupData>(setupData)) {
        feature = data->feature;
        // The member event and the free function share a name, and the qualifier picks the
        // function.
        featureName(tidelark::featureName(feature));
    }
    refreshUI();
    return UISimpleSceneController::SetupAsync(setupData);
}

void UILureSchoolFeatureInfoController::refreshUI() const {
    showParagraph(1, featureDesc1Text, *featureDesc1Image);
    showParagraph(2, featureDesc2Text, *featureDesc2Image);
    showParagraph(3, featureDesc3Text, *featureDesc3Image);
}

// For the key "prizewheel" and the number 2, the text comes from
// "lureSchool.featureInfo.prizewheel.desc2" and the picture is
// "LURESCHOOL_unlock_prizewheel_2.png".
void UILureSchoolFeatureInfoController::showParagraph(int number, const Event<std::string>& text,
                                                      WebImage& picture) const {
    const std::string key = featureKey(feature);
    text(translate(fmt::format("lureSchool.featureInfo.{}.desc{}", key, number)));
    // A picture that fails to load is passed over in silence, and the paragraph keeps its text.
    picture.setImageUrl(fmt::format("{}LURESCHOOL_unlock_{}_{}.png", AssetSettings::assetUrlBase, key, number))
        .catch_(noOwner, [] {})
        .done();
}

void UILureSchoolFeatureInfoController::onGoToLureSchool() {
    Dismiss();
    // A tier's info button opens this modal over the school itself.
    if (!GetSceneFromManager<UILureSchoolController>()) SceneUtils::LoadSceneAsyncAndShow("ui_lureSchool").done();
}

Task<> UILureSchoolSkipController::SetupAsync(Ref<ISetupData> setupData) {
    if (const auto data = as<SetupData>(setupData)) {
        // The id must belong to a known tier, since the result is used without a check here and in
        // onSkip.
        tier = lureSchoolService->getItem(data->tierID);
        showTierRewards({rewardService.get(), fishService.get()}, rewardItemList, *tier);
        const Replacements feature{{"feature", tier->getLocalizedName()}};
        title(translate("lureSchool.skip.title", feature));
        body(translate("lureSchool.skip.desc", feature));
    }
    return UISimpleSceneController::SetupAsync(setupData);
}

// Either answer closes the modal, and only true sends the request. The service's handle and the
// tier's id are handed over, so the request needs nothing from the modal afterwards.
void UILureSchoolSkipController::onSkip(bool skip) {
    if (skip) sendSkip(lureSchoolService.get(), tier->id, "SKIP_LURE_SCHOOL_TIER_LOCK").done();
    Dismiss();
}

void UILureSchoolSkipController::onSkipAll(bool skip) {
    if (skip) sendSkip(lureSchoolService.get(), "", "SKIP_LURE_SCHOOL_LOCK").done();
    Dismiss();
}

Task<> UILureSchoolUnlockController::SetupAsync(Ref<ISetupData> setupData) {
    if (const auto data = as<SetupData>(setupData)) unlockedTier = lureSchoolService->getItem(data->tierID);
    return UISimpleSceneController::SetupAsync(setupData);
}

// Filled on show rather than in setup, so the next feature comes from the player's active tier at
// that moment. Setup must have found the unlocked tier by then, because refreshUI reads it without
// a check.
Task<> UILureSchoolUnlockController::ShowAsync() {
    refreshUI();
    return UISimpleSceneController::ShowAsync();
}

void UILureSchoolUnlockController::refreshUI() const {
    unlockedFeatureSliderTotal(std::to_string(unlockedTier->gameActionConfigItem->amountRequired));
    unlockedFeatureName(unlockedTier->getLocalizedName());
    unlockedFeatureDesc(unlockedTier->getLocalizedDescription());
    // A tier may unlock several features, but the picture is that of the first.
    unlockedFeatureImage->setSprite(loadResource<Sprite>("Images/LureSchoolFeatures/ui_lureSchool_feature_" +
                                                         featureKey(mainUnlockOf(*unlockedTier))));
    showTierRewards({rewardService.get(), fishService.get()}, rewardItemList, *unlockedTier);

    const auto next = lureSchoolService->getItem(loggedInUser()->lureSchool->activeItemId);
    // Without an active tier there is nothing to announce. The event stands in for the next
    // feature's name and task, which are left as they were.
    if (!next) return onNoNextFeature();
    nextFeatureName(next->getLocalizedName());
    nextFeatureTask(next->getlocalizedMission());
}

// Continue closes the modal unless the unlocked tier is the first in the player's list. For that
// one the modal stays open, sets the tutorial's title and raises onFirstFeatureUnlocked. An empty
// list closes it too, and has to be tested before front is called.
void UILureSchoolUnlockController::onContinue() {
    const auto tiers = lureSchoolService->getUserLureSchoolItems();
    if (tiers.empty() || tiers.front()->id != unlockedTier->id) return Dismiss();
    FTUEUnlockTitle(translate("ftue.featureUnlocked-header", {{"feature", unlockedTier->getLocalizedName()}}));
    onFirstFeatureUnlocked();
}

} // namespace tidelark
