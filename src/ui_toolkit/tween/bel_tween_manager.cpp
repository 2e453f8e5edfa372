/*
 * Shows and hides a piece of interface by driving its tweeners together. On() leads through
 * playOnTweens() to each tweener, whose play and completion events come back to
 * IncrementVisibility() and OnTweenOnCompleted(); Off() gets its completions in
 * DecrementVisibility(). tweenRunningCount, shared by these, decides when the first tweener has
 * appeared and the last has gone. SetOn() and SetOff() skip the animation. onDisable() remembers
 * the state so that onEnable() can restore a shown one.
 */
#include "ui_toolkit/tween/bel_tween_manager.h"

#include "engine/describe/describe.h"
#include "engine/ui/canvas_group.h"
#include "platform/errors.h"
#include "ui_toolkit/audio/audio_state_manager.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"
#include "ui_toolkit/tween/visibility_manager.h"

namespace tidelark {

DESCRIBE_ENUM(PermissionModes, DoNotRequirePermission, RequirePermission);
DESCRIBE_ENUM(BelTweenManager::OnState, StartOff, PlayAutomatically, StartOn);

DESCRIBE(BelTweenManagerOptions) {
    FIELDS(permissionMode, loops, delayBetweenLoops, allowInputUponVisible, allowInputUntilInvisible, autoOff);
    FIELDS(doNotSetBlocksRaycasts, visibilityManager, audioStateManager);
}

DESCRIBE(BelTweenManagerVisibilityEvents) {
    FIELDS(onVisible, onInvisible, onONTweensComplete, onTweenOn, onTweenOff);
}

DESCRIBE(BelTweenManagerDelayedEvents) {
    FIELDS(delay, callback);
}

DESCRIBE(BelTweenManager, Component) {
    FIELDS(startBehavior, tweens, canvasGroup, options, visibilityEvents, delayedEvents);
    METHODS(On, Off, Show, SetOn, SetOff, ShowInstant, Restart, Pause, Resume, SetShowPermission);
    METHOD_AS("SetBoolTrue", [](BelTweenManager& manager) { manager.SetBoolTrue(); });
    METHOD_AS("SetBoolFalse", [](BelTweenManager& manager) { manager.SetBoolFalse(); });
}

void BelTweenManager::onCreate() {
    preventShow = options.permissionMode == PermissionModes::RequirePermission;
    if (tweens.empty()) tweens = getComponents<BelTweener>();
}

void BelTweenManager::onEnable() {
    // Coming back after being disabled while on, it shows at once and startBehavior is not
    // consulted.
    if (wasOnWhenDisabled) return SetOn();
    switch (startBehavior) {
    case OnState::StartOff:
        on = false;
        forEachTween(&BelTweener::SetOff);
        setBlocksRaycasts(false);
        return;
    case OnState::StartOn:
        on = true;
        forEachTween(&BelTweener::SetOn);
        return;
    case OnState::PlayAutomatically: DelayedActionDispatcher::start(this, &BelTweenManager::On, 1); return;
    }
    throw InvalidArgument("startBehavior is out of range");
}

void BelTweenManager::onDisable() {
    // Must be read before cleanUp(), which clears on.
    wasOnWhenDisabled = on;
    cleanUp();
}

void BelTweenManager::On() {
    // With loops set, a second call is let through and starts the count of rounds afresh.
    if (!mayShow() || (on && options.loops == 0)) return;
    loopCount = 0;
    playOnTweens();
}

// Leaves loopCount alone, since OnTweenOnCompleted() counts the rounds in it. The screen count is
// given back here and taken again when the first tweener plays.
void BelTweenManager::Restart() {
    if (!mayShow()) return;
    releaseScreenCount();
    playOnTweens();
}

void BelTweenManager::Off() {
    if (!isActive()) return;
    // Cancelled before on is tested, because a start may still be waiting while on is false.
    DelayedActionDispatcher::cancel(this);
    if (!on) return;

    on = false;
    completedTweens = loopCount = 0;
    _phase = PhaseState::Hiding;
    visibilityEvents.onTweenOff();
    killDelayedCalls();
    if (options.audioStateManager) options.audioStateManager->PlayExit();
    for (const auto& tweener : tweens) {
        if (!tweener) continue;
        // Without this, a further hiding would add another connection and could count the same
        // tweener twice. Other listeners of this event are dropped as well.
        tweener->events.OnOFFTweenComplete.disconnectAll();
        tweener->events.OnOFFTweenComplete.connect(this, &BelTweenManager::DecrementVisibility);
        tweener->TweenOff();
    }
    if (!options.allowInputUntilInvisible) setBlocksRaycasts(false);
}

void BelTweenManager::SetOn() {
    if (!mayShow()) return;
    if (!enabled()) startBehavior = OnState::StartOn;
    on = true;
    _phase = PhaseState::Showing;

    // A piece that is counted already does not become visible a second time.
    tweenRunningCount = std::max(tweenRunningCount, 0);
    const auto count = int(std::ranges::count_if(tweens, [](const auto& tweener) { return bool(tweener); }));
    if (count > 0) IncrementVisibility();
    tweenRunningCount = count;
    forEachTween(&BelTweener::SetOn);
    setBlocksRaycasts(true);
}

void BelTweenManager::SetOff() {
    if (!isActive()) return;
    if (!enabled()) startBehavior = OnState::StartOff;
    on = false;
    completedTweens = 0;
    _phase = PhaseState::Hiding;
    forEachTween(&BelTweener::SetOff);
    setBlocksRaycasts(false);
}

void BelTweenManager::Pause() {
    for (const Tween& call : delayTweens) call.pause();
    forEachTween(&BelTweener::Pause);
}

void BelTweenManager::Resume() {
    for (const Tween& call : delayTweens) call.play();
    forEachTween(&BelTweener::Resume);
}

bool BelTweenManager::isActive() const {
    return alive() && node()->activeInHierarchy();
}

// More than a question: when the node is inactive, it also cancels a scheduled start or restart.
bool BelTweenManager::mayShow() {
    if (isActive()) return options.permissionMode != PermissionModes::RequirePermission || !preventShow;
    if (alive()) DelayedActionDispatcher::cancel(this);
    return false;
}

void BelTweenManager::forEachTween(void (BelTweener::*operation)()) const {
    for (const auto& tweener : tweens)
        if (tweener) (tweener.get()->*operation)();
}

void BelTweenManager::playOnTweens() {
    // Zeroed before the first TweenOn(), since the tweeners' events count both up again.
    completedTweens = tweenRunningCount = 0;
    on = true;
    visibilityEvents.onTweenOn();
    _phase = PhaseState::Showing;
    killDelayedCalls();
    setBlocksRaycasts(options.allowInputUponVisible);

    for (const auto& tweener : tweens) {
        if (!tweener) continue;
        BelTweenerEvents& events = tweener->events;
        events.OnONTweenPlay.disconnectAll();
        events.OnONTweenComplete.disconnectAll();
        events.OnONTweenPlay.connect(this, &BelTweenManager::IncrementVisibility);
        events.OnONTweenComplete.connect(this, &BelTweenManager::OnTweenOnCompleted);
        tweener->TweenOn();
    }
    if (options.audioStateManager) options.audioStateManager->PlayEnter();
    fireDelayedEvents();
}

void BelTweenManager::fireDelayedEvents() {
    // The callback is looked up by index when the call fires, so it is the one the list holds
    // then.
    for (size_t i = 0; i < delayedEvents.size(); ++i)
        delayTweens.push_back(
            realDelayedCall(this, delayedEvents[i].delay, [this, i] { delayedEvents.at(i).callback(); }));
}

void BelTweenManager::killDelayedCalls() {
    for (const Tween& call : delayTweens) call.kill();
    delayTweens.clear();
}

void BelTweenManager::setBlocksRaycasts(bool blocks) const {
    if (canvasGroup && !options.doNotSetBlocksRaycasts) canvasGroup->touchable = blocks;
}

void BelTweenManager::cleanUp() {
    on = false;
    killDelayedCalls();
    DelayedActionDispatcher::cancel(this);
}

void BelTweenManager::IncrementVisibility() {
    // Only the step from 0 to 1 announces the piece; the other tweeners merely add to the count.
    if (tweenRunningCount++ != 0) return;
    visibilityEvents.onVisible();
    _isVisible = true;
    holdScreenCount();
}

void BelTweenManager::DecrementVisibility() {
    if (--tweenRunningCount != 0) return;
    _phase = PhaseState::Off;
    visibilityEvents.onInvisible();
    if (on) return; // A listener has shown it again.
    _isVisible = false;
    releaseScreenCount();
    setBlocksRaycasts(false);
}

void BelTweenManager::OnTweenOnCompleted() {
    // Waits until as many tweeners have ended as have begun: of three, the first two return here.
    if (++completedTweens != tweenRunningCount) return;

    if (options.loops > 0) ++loopCount;
    // With loops at 0 it finishes after one round, at 3 after three; a negative value fails the
    // first test and keeps repeating.
    if (options.loops >= 0 && loopCount >= options.loops) {
        _phase = PhaseState::On;
        setBlocksRaycasts(true);
        visibilityEvents.onONTweensComplete();
        if (options.autoOff) Off();
    } else if (options.delayBetweenLoops <= 0) {
        Restart();
    } else {
        // A waiting restart can still be withdrawn by Off() or onDisable().
        DelayedActionDispatcher::start(this, &BelTweenManager::Restart, options.delayBetweenLoops);
    }
}

// The flag lets this piece add at most one to the visibility manager's count, however many rounds
// it plays.
void BelTweenManager::holdScreenCount() {
    if (options.visibilityManager && !std::exchange(_holdsScreenCount, true))
        options.visibilityManager->IncrementVisible();
}

void BelTweenManager::releaseScreenCount() {
    // The flag is cleared even when the visibility manager is gone, hence the order of the two
    // tests.
    if (std::exchange(_holdsScreenCount, false) && options.visibilityManager)
        options.visibilityManager->DecrementVisible();
}

} // namespace tidelark
