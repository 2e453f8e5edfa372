#include "ui_toolkit/tween/one_tip_at_a_time.h"

#include "engine/describe/describe.h"
#include "engine/input/input.h"
#include "engine/runtime/frame_system.h"
#include "ui_toolkit/tween/bel_tween_manager.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(OneTipAtATime, Component) {}

namespace {

thread_local Handle<OneTipAtATime> openTip;

/// Before the touches reach the controls, so that a tap on another tip's target closes this one before that opens.
void closeAtTouch() {
    const auto began = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    if (openTip && std::ranges::any_of(Input::touches(), began)) OneTipAtATime::closeOpen();
}

const FrameSystem tipSystem(FramePhase::Input, closeAtTouch, [] { openTip = {}; }, 5);

} // namespace

void OneTipAtATime::closeOpen() {
    const auto tip = std::exchange(openTip, {});
    if (tip && tip->_tweens && tip->_tweens->IsVisible()) tip->_tweens->Off();
}

void OneTipAtATime::onCreate() {
    _tweens = getComponent<BelTweenManager>();
    if (_tweens) _tweens->visibilityEvents.onTweenOn.connect(this, &OneTipAtATime::opened);
}

void OneTipAtATime::opened() {
    if (openTip.get() != this) closeOpen();
    openTip = this;
}

} // namespace tidelark
