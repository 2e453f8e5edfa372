/*
 * Runs a screen through show, focus and hide, and orders its cameras against those of the other
 * open screens. A show makes two promises: one resolves when the show animation or its timer ends,
 * the other when a hide has run through. A hide holds a cancellation source while it waits for its
 * tweens, and a new show or the screen's destruction cancels it to cut that wait short. The screen
 * may go away during a wait, so ShowAsync and HideAsync ask isInvalid again between steps.
 */
#include "ui_framework/screens/ui_simple_scene_controller.h"

#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "ui_framework/cameras/stacked_camera_data.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_framework/screens/screen_hooks.h"
#include "ui_framework/screens/ui_full_screen_transition_controller.h"
#include "ui_framework/screens/ui_scene_manager.h"
#include "ui_toolkit/tween/visibility_manager.h"

namespace tidelark {

DESCRIBE(UISimpleSceneController, UISceneBase) {
    FIELDS(_visibilityManager, _enableBackButton, _isFullScreen, _setHighestStackDepth, _useTransition, _onShow,
           _onHide, _onFocusLost, _onFocusGained);
    METHOD(onShowComplete);
}

namespace {

constexpr float longestShowSeconds = 1;
constexpr float longestHideSeconds = 0.5f;
constexpr float fullScreenRegisterSeconds = 2;
// Start value in the searches for the lowest depth and, negated, for the highest. A screen without
// cameras therefore reports 1,000,000 as its lowest and -1,000,000 as its highest.
constexpr int depthLimit = 1'000'000;

/// Of any screen: one that is no UISimpleSceneController, such as a duel's overlay with its quick chat, is drawn too.
int highestStackDepthOf(const Handle<UISceneBase>& screen) {
    if (const auto simple = as<UISimpleSceneController>(screen)) return simple->getHighestStackDepth();
    int highest = -depthLimit;
    for (const auto& root : screen->node()->scene()->roots())
        for (const auto& camera : root->getComponentsInChildren<StackedCameraData>(Include::Inactive))
            highest = std::max(highest, camera->stackSettings.stackDepth);
    return highest;
}

/// One that rises over whatever is open as it opens, and is no page.
bool isDialog(const UISimpleSceneController& screen) {
    return screen.risesOnTop() && !screen.isFullScreen();
}

// A page that rises over others must not come over a dialog that was drawn over them: the dialog is still open and
// has the focus, and would lie beneath with nothing to close it.
void keepDialogsAbove(const UISimpleSceneController& page, int depth) {
    const auto manager = UISceneManager::instance();
    if (!manager) return;
    std::vector<Handle<UISimpleSceneController>> over;
    int lowest = depthLimit;
    for (const auto& screen : manager->sceneHistory())
        if (const auto dialog = as<UISimpleSceneController>(screen);
            dialog && dialog.get() != &page && isDialog(*dialog) && dialog->getLowestStackDepth() > depth) {
            over.push_back(dialog);
            lowest = std::min(lowest, dialog->getLowestStackDepth());
        }
    // All by the same amount, so that they keep their order among themselves.
    const int lift = page.getHighestStackDepth() + 1 - lowest;
    // With the page now reaching up to 9 and dialogs starting at 8 and 12, the lift is 9 + 1 - 8 =
    // 2, and they move to 10 and 14. With no dialog collected, lowest is still 1,000,000 and the
    // lift is negative.
    if (lift > 0)
        for (const auto& dialog : over) dialog->riseAbove(dialog->getLowestStackDepth() + lift - 1);
}

} // namespace

void UISimpleSceneController::onCreate() {
    if (_setHighestStackDepth) setHighestStackDepth();
}

void UISimpleSceneController::onDestroy() {
    UISceneBase::onDestroy();
    if (dismissCancellationTokenSource) dismissCancellationTokenSource->cancel();
}

bool UISimpleSceneController::isInvalid() const {
    // The host is part of the test, so code that has just found the screen valid can use
    // IFullScreenHost::current without a null check of its own.
    return UISceneBase::isInvalid() || InputLockManager::instanceInvalid() || !IFullScreenHost::current;
}

Task<> UISimpleSceneController::dismissTask() const {
    return dismissTaskSource && !isInvalid() ? *dismissTaskSource : Task<>::resolved();
}

Task<> UISimpleSceneController::onShowCompleteTask() const {
    return onShowCompleteTaskSource ? *onShowCompleteTaskSource : Task<>::resolved();
}

void UISimpleSceneController::onShowComplete() {
    _onShowCompleteSafetyCall.kill();
    // The member is emptied before the promise resolves, so a second call, by the template after
    // the timer or by code that resumes here, does nothing.
    if (const auto source = std::exchange(onShowCompleteTaskSource, {})) source->tryResolve();
}

Task<> UISimpleSceneController::ShowAsync() {
    // A source is present only while HideAsync waits for its tweens.
    if (dismissCancellationTokenSource) {
        dismissCancellationTokenSource->cancel();
        co_await nextFrame(); // The interrupted hide finishes first.
    }
    if (isInvalid()) co_return;
    logInfo("UISimpleSceneController ShowAsync scene = {}", sceneName());
    dismissTaskSource.emplace();
    onShowCompleteTaskSource.emplace();
    co_await UISceneBase::ShowAsync();
    if (isInvalid()) co_return;

    if (_enableBackButton) PushBackAction({this, [this] { OnProcessSceneBack(this); }});
    _onShowCompleteSafetyCall.kill();
    // Armed before _onShow is raised, so a template that completes its animation at once finds the
    // timer and stops it.
    _onShowCompleteSafetyCall = realDelayedCall(this, longestShowSeconds, &UISimpleSceneController::onShowComplete);
    _onShow();
}

Task<> UISimpleSceneController::GainFocusAsync() {
    if (GetHasFocus() || getFullScreenUiOverlayActive()) co_return;
    co_await UISceneBase::GainFocusAsync();
    _internalGainFocusAsync();
    _onFocusGained();
}

void UISimpleSceneController::_internalGainFocusAsync() {
    if (const auto options = getComponent<IHeaderOptionsSource>()) options->ActivateHeaderOptions();
    if (!_isFullScreen) return;
    // The two seconds start anew with each gain of focus, and a loss of focus or a hide stops
    // them: a screen left after one second is not registered.
    _delayedFullScreenRegister.kill();
    _delayedFullScreenRegister = realDelayedCall(this, fullScreenRegisterSeconds, [this] {
        if (!isInvalid()) IFullScreenHost::current->registerFullScreenUI(this);
    });
}

Task<> UISimpleSceneController::LostFocusAsync() {
    if (!GetHasFocus()) co_return;
    killDelayedCalls();
    co_await UISceneBase::LostFocusAsync();
    _onFocusLost();
}

// The show ends here too: whoever waits for it may be holding an input lock.
void UISimpleSceneController::killDelayedCalls() {
    _delayedFullScreenRegister.kill();
    if (_onShowCompleteSafetyCall.isPlaying()) onShowComplete();
}

Task<> UISimpleSceneController::HideAsync() {
    if (isInvalid()) co_return;
    logInfo("UISimpleSceneController HideAsync scene = {}", sceneName());
    killDelayedCalls();
    // The delayed registration was killed just above, so it cannot follow this call. A screen
    // hidden within the two seconds is unregistered without that registration having happened.
    if (_isFullScreen) IFullScreenHost::current->unRegisterFullScreenUI(this);

    const InputLock sceneHideLock(sceneName() + "_HIDE_LOCK");
    const auto transition = _useTransition ? findComponent<UIFullScreenTransitionController>() : nullptr;
    if (_useTransition) co_await transition->ShowAsync();
    _onHide();
    dismissCancellationTokenSource.emplace();
    // The outcome is not looked at: whether the tweens ended, the time ran out or a new show
    // cancelled the wait, the hide goes on to its end.
    co_await outcomeOf(waitForHideTweens());
    if (_useTransition && !isInvalid()) co_await transition->HideAsync();
    dismissCancellationTokenSource.reset();
    if (isInvalid()) co_return;

    co_await UISceneBase::HideAsync();
    if (isInvalid()) co_return;
    if (const auto source = std::exchange(dismissTaskSource, {})) source->tryResolve();
}

Task<> UISimpleSceneController::waitForHideTweens() {
    const auto token = dismissCancellationTokenSource->token();
    if (!_visibilityManager) co_return co_await delay(longestHideSeconds, token);

    // Gives the tweens that _onHide starts a frame to be counted, since a count of 0 read too
    // early would end the wait at once.
    co_await waitFrames(1, token);
    const auto hidden = waitUntil(this, [this] { return isInvalid() || _visibilityManager->visible == 0; }, token);
    co_await withTimeout(hidden, longestHideSeconds);
}

const std::vector<Handle<StackedCameraData>>& UISimpleSceneController::cameras() const {
    // The scene is searched once and the list kept. Cameras added later are not found, and handles
    // that have become null drop out at the erase below.
    if (!cameraData) {
        cameraData.emplace();
        for (const auto& root : node()->scene()->roots())
            std::ranges::copy(root->getComponentsInChildren<StackedCameraData>(Include::Inactive),
                              std::back_inserter(*cameraData));
    }
    std::erase(*cameraData, nullptr);
    return *cameraData;
}

int UISimpleSceneController::getLowestStackDepth() const {
    int lowest = depthLimit;
    for (const auto& camera : cameras()) lowest = std::min(lowest, camera->stackSettings.stackDepth);
    return lowest;
}

int UISimpleSceneController::getHighestStackDepth() const {
    int highest = -depthLimit;
    for (const auto& camera : cameras()) highest = std::max(highest, camera->stackSettings.stackDepth);
    return highest;
}

bool UISimpleSceneController::getFullScreenUiOverlayActive() const {
    const auto manager = UISceneManager::instance();
    const auto top = as<UISimpleSceneController>(manager ? manager->lastSceneInHistory() : nullptr);
    // With this screen at depths 3 to 5, a showing top screen at 6 to 8 covers it, but one at 5 to
    // 8 does not.
    return top && getHighestStackDepth() < top->getLowestStackDepth() && top->IsShowing;
}

void UISimpleSceneController::setHighestStackDepth() {
    // A screen that was already on its way must not cover a fatal error's dialog.
    if (const auto fatal = FatalMessageManager::instance(); fatal && fatal->busy) return;
    int top = 0;
    if (const auto manager = UISceneManager::instance())
        for (const auto& screen : manager->sceneHistory())
            // The generic dialog stands at its own depth over every screen; one that rose over it would hide it, and
            // the fatal dialog that comes after it at the same depth.
            if (!as<UISceneGenericModalController>(screen)) top = std::max(top, highestStackDepthOf(screen));
    riseAbove(top);
}

void UISimpleSceneController::riseAbove(int depth) {
    // The lowest camera lands just above the given depth and the others keep their distance:
    // cameras at 2 and 5 raised above 9 shift by 8, to 10 and 13. A screen that is already higher
    // is not lowered.
    const int shift = std::max(depth + 1 - getLowestStackDepth(), 0);
    for (const auto& camera : cameras()) {
        camera->stackSettings.stackDepth += shift;
        if (camera->isActiveAndEnabled()) camera->refresh();
    }
    // Must follow the move, as keepDialogsAbove measures the page's new highest depth. Dialogs
    // skip it, so the riseAbove calls it makes on them go no further.
    if (shift > 0 && !isDialog(*this)) keepDialogsAbove(*this, depth);
}

} // namespace tidelark
