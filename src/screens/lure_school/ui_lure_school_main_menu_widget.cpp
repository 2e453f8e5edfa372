/*
 * Keeps the main menu's lure school widget in step with the player's progress. School updates,
 * changes in the rewards to claim and the end of the FTUE all lead to refreshWidget, which first
 * picks the state and then, if a tier is active, fills in its rewards, progress and name. Its
 * button handler opens the school screen.
 */
#include "screens/lure_school/ui_lure_school_main_menu_widget.h"

#include "core/events/event_bus.h"
#include "engine/describe/describe.h"
#include "screens/common/widgets/reward_item_controller.h"
#include "services/player/fishing/fish_service_api.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/rewards/reward_grant.h"
#include "services/player/tutorial/ftue_service_api.h"
#include "services/player/user_service_api.h"
#include "services/progression/rewards/reward_service_api.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/controls/bel_slider.h"

namespace tidelark {
namespace {

// Empty when the service is absent or the school is not available, so callers treat both like
// having no active tier.
Ref<LureSchoolItem> activeTier(const Handle<LureSchoolServiceApi>& school) {
    if (!school || !school->isAvailable()) return {};
    return school->getItem(loggedInUser()->lureSchool->activeItemId);
}

// Looks at the reason alone, so a waiting reward of any tier counts.
bool isTierRewardWaiting() {
    return std::ranges::any_of(loggedInUser()->rewards->rewardsToClaim,
                               [](const auto& grant) { return grant->reason == GrantReason::lureSchoolTierComplete; });
}

} // namespace

DESCRIBE(UILureSchoolMainMenuWidget, Component) {
    FIELDS(onHide, onCollect, onComplete, onInProgress, featureUnlock, rewardItemList, progressSlider);
    METHOD(onGoToLureSchool);
    NEEDS(lureSchoolService, rewardService, fishService);
}

void UILureSchoolMainMenuWidget::onCreate() {
    eventHub().subscribe<LureSchoolUpdatedEvent>(this, &UILureSchoolMainMenuWidget::refreshWidget);
    eventHub().subscribe<GlobalRewardsToClaimUpdatedEvent>(this, &UILureSchoolMainMenuWidget::refreshWidget);
    eventBus().Subscribe<FTUECompleteEvent>(this, &UILureSchoolMainMenuWidget::refreshWidget);
}

void UILureSchoolMainMenuWidget::refreshWidget() {
    updateState();
    const auto tier = activeTier(lureSchoolService.get());
    // The state is set by now. Without a tier the rewards, slider and name keep their last
    // contents.
    if (!tier) return;
    showTierRewards({rewardService.get(), fishService.get()}, rewardItemList, *tier);
    showProgress(*progressSlider, loggedInUser()->lureSchool->itemProgress, tier->gameActionConfigItem->amountRequired);
    localizeText();
}

// The order decides: a finished and claimed school hides the widget before the missing tier can
// raise onComplete, and a waiting reward wins over progress on the active tier.
void UILureSchoolMainMenuWidget::updateState() const {
    if (lureSchoolService->isLureSchoolCompleteAndClaimed()) onHide();
    else if (!activeTier(lureSchoolService.get())) onComplete();
    else if (isTierRewardWaiting()) onCollect();
    else onInProgress();
}

void UILureSchoolMainMenuWidget::localizeText() {
    if (const auto tier = activeTier(lureSchoolService.get())) featureUnlock(tier->getLocalizedName());
}

void UILureSchoolMainMenuWidget::onGoToLureSchool() const {
    SceneUtils::LoadSceneAsyncAndShow("ui_lureSchool").done();
}

} // namespace tidelark
