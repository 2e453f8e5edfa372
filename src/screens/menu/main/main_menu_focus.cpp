/*
 * Decides what happens when the main menu gets the focus back. A hidden screen leads, one frame
 * later, to handleMainMenuShownAfterFocusGain, which refreshes some state at once and schedules
 * processFocus. That flow shows due pop-ups, then a lure school tier, then a new adventure, and
 * finally refreshes the counters. Its own announcements are screens whose closing leads back here,
 * so processingFocusFlow keeps a second flow from starting. The player may leave during any wait,
 * which is why the flow checks again before it goes on.
 */
#include "engine/async/waits.h"
#include "engine/object/scope_guard.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/alerts/alert_manager.h"
#include "screens/common/nav_bar.h"
#include "screens/common/navigation.h"
#include "screens/common/widgets/boost_type_button_controller.h"
#include "screens/lure_school/lure_school_modals.h"
#include "screens/menu/header/ui_header_nav_controller.h"
#include "screens/menu/locations/location_selector_widget.h"
#include "screens/menu/main/ui_main_menu_controller.h"
#include "services/player/lure_school/lure_school_service_api.h"
#include "services/player/save_client_settings.h"
#include "services/player/user_service_api.h"
#include "services/progression/adventures/adventure_user_data.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"

#include <algorithm>

namespace tidelark {
namespace {

constexpr const char* MAINMENU_PROCESSING_LOAD_LOCK = "MainMenu_Processing_Loadlock";
constexpr float startDelaySeconds = 0.5f;
constexpr float pauseAfterPopUpsSeconds = 0.5f;

/// Closing one of these counts as a return to the menu, which brings up the pop-ups that are due.
constexpr std::string_view dismissedScenesConsideredMainMenuShown[] = {"ui_modal_store",
                                                                       "ui_modal_store_stackDepth",
                                                                       "ui_modalMenu_collections",
                                                                       "ui_rods",
                                                                       "ui_modalMenu_messages",
                                                                       "ui_tackleBox",
                                                                       "ui_modalMenu_tournamentsHUB",
                                                                       "ui_modalMenu_eventList",
                                                                       "ui_events",
                                                                       "ui_seasonPass",
                                                                       "ui_modalMenu_FTUE_finish",
                                                                       "ui_h2h_main_menu_FTUE",
                                                                       "ui_h2h_results"};

// The lock lasts as long as the returned object, so a caller must keep it in a named variable; a
// discarded result would unlock at once.
InputLock lockInput() {
    return InputLock(MAINMENU_PROCESSING_LOAD_LOCK, BusyIndicator::Allowed);
}

// Gives one tier at a time: with a and b completed and a already shown, it returns b. Further
// tiers wait for a later run. The id is returned as a copy, so it survives changes to the user's
// data while the screen is open.
std::optional<std::string> nextUnannouncedTier(LureSchoolServiceApi& lureSchool) {
    if (lureSchool.isLureSchoolCompleteAndClaimed()) return {};
    for (const auto& id : loggedInUser()->lureSchool->completedItemIds)
        if (!clientSettings().lureSchoolFeaturesShown.contains(id)) return id;
    return {};
}

// Goes by instanceId, so a new instance of a known adventure counts as unseen. The flow only reads
// adventuresSeen; the modal comes back on later runs until the id is entered there.
bool hasUnseenAdventure(LureSchoolServiceApi& lureSchool) {
    const auto adventures = loggedInUser()->adventures;
    if (!adventures || lureSchool.isLocked(LureSchoolUnlock::Adventures)) return false;
    return std::ranges::any_of(adventures->getActiveAdventures(), [](const Ref<UserAdventure>& adventure) {
        return !clientSettings().adventuresSeen.contains(adventure->instanceId);
    });
}

/// Input stays locked until the screen is up. Ends when the player has closed it.
Task<> announce(std::string sceneName, Ref<ISetupData> setupData) {
    InputLock lock = lockInput();
    const auto screen = co_await SceneUtils::LoadSceneAsyncAndShow<UISimpleSceneController>(sceneName, setupData);
    // Released before the wait for the dismissal, as the player needs input to close the screen.
    lock.release();
    if (screen) co_await screen->dismissTask();
}

Task<> announceLureSchoolFeature(std::string tierId) {
    const auto setupData = makeRef<UILureSchoolUnlockController::SetupData>();
    setupData->tierID = tierId;
    co_await announce("ui_lureSchool_unlock", setupData);
    // The player may have been logged out while the screen was open.
    if (!loggedInUser()) co_return;
    // Recorded only after the screen has closed, so an announcement that is cut short comes up
    // again.
    clientSettings().lureSchoolFeaturesShown.insert(tierId);
    saveClientSettings().done();
}

} // namespace

Task<> UIMainMenuController::handleSceneHidden(Handle<UISceneBase> screen) {
    // The tutorial hides the navigation bar from here, so answering that would never end.
    if (screen == navBarScreen()) co_return;
    // Taken before the wait, since the screen may no longer exist a frame later.
    const std::string sceneName = screen->sceneName();
    // The focus comes back only after the hide.
    co_await nextFrame();
    if (alive() && GetHasFocus()) handleMainMenuShownAfterFocusGain(sceneName);
}

// The state above the check is refreshed at every return, even while a flow is running; only the
// scheduling is skipped then.
void UIMainMenuController::handleMainMenuShownAfterFocusGain(std::optional<std::string> sceneWhichLostFocus) {
    alertManager->alertShowingEnabled(true);
    BoostTypeButtonController::resetAllBoosts();
    refreshFtueState();
    if (processingFocusFlow) return;

    // No scene name counts as a full return. Closing "ui_rods" brings pop-ups, while closing
    // "ui_lureSchool_unlock", which is not listed, does not.
    const bool withPopUps =
        !sceneWhichLostFocus || std::ranges::count(dismissedScenesConsideredMainMenuShown, *sceneWhichLostFocus);
    // A newer return replaces the pending one along with its withPopUps. Two returns 0.3 seconds
    // apart give a single flow, 0.8 seconds after the first.
    processModalsDelay.kill();
    processModalsDelay =
        realDelayedCall(this, startDelaySeconds, [this, withPopUps] { processFocus(withPopUps).done(); });
}

Task<> UIMainMenuController::processFocus(bool withPopUps) {
    // Asked again because the menu may have been covered, or a flow started, during the delay.
    if (!isInFront() || processingFocusFlow) co_return;
    processingFocusFlow = true;
    // Clears the flag on every way out, including the early returns; a flag left set would block
    // all later flows.
    const ScopeGuard finished([this] { processingFocusFlow = false; });

    if (withPopUps) {
        co_await navigation().processModals();
        // Holds off taps during the pause only; the lock ends with this block.
        const InputLock lock = lockInput();
        co_await delay(pauseAfterPopUpsSeconds);
    }
    if (!isInFront()) co_return;

    if (const auto tierId = nextUnannouncedTier(*lureSchoolService)) {
        co_await announceLureSchoolFeature(*tierId);
        // The closed screen hands the focus back after its hide has ended.
        const InputLock lock = lockInput();
        co_await nextFrame();
        if (!isInFront()) co_return;
    }

    if (ftueManager->isFTUEComplete()) {
        if (hasUnseenAdventure(*lureSchoolService)) {
            const auto setup = makeRef<GenericModalSetupData>();
            setup->ShowCloseButton = true;
            co_await announce("ui_modal_newAdventure", setup);
        }
        // The modal stays up as long as the player likes, so the menu may be gone before its
        // members are read.
        if (!alive()) co_return;
        // The chance step takes the place of the counter refresh in this run.
        if (showChanceFtue) co_return co_await showChanceFtueStep();
    }
    refreshCounters();
}

void UIMainMenuController::refreshCounters() const {
    if (const auto header = UIHeaderNavController::getInstance()) header->RefreshCurrencyInstant().done();
    // onNewProgress clears progressUpdated, so a gain is presented once.
    if (locationSelector && locationSelector->progressUpdated) locationSelector->onNewProgress();
}

} // namespace tidelark
