/*
 * Tweens the rectangle's height between collapsedHeight and a sum over its items. _expandedState
 * is set before a height is worked out, because GetSize() answers by it: a computed height at
 * rest, the rectangle's own while moving.
 */
#include "ui_toolkit/tween/bel_do_variable_expand_collapse.h"

#include "engine/describe/describe.h"
#include "engine/scene/node.h"

namespace tidelark {

DESCRIBE(BelDoVariableExpandCollapse, BelTweener) {
    FIELDS(collapsedHeight, duration, rect, heightItems, _onSetOn, _onSetOff);
}

void BelDoVariableExpandCollapse::CheckReferences() {
    if (!rect) rect = getComponent<RectTransform>();
}

// Missing and inactive items add nothing: with collapsedHeight 40 and active items of 30 and 50 it
// gives 120.
float BelDoVariableExpandCollapse::ExpandedHeight() const {
    float height = collapsedHeight;
    for (const auto& item : heightItems)
        if (item && item->node()->activeSelf()) height += item->ownSize(Axis::Vertical).value_or(item->height());
    return height;
}

float BelDoVariableExpandCollapse::GetSize() const {
    if (_expandedState == ExpandingStateEnum::Collapsed) return collapsedHeight;
    // Without a rectangle there is nothing to measure, so even a moving row answers with its full
    // height.
    if (_expandedState == ExpandingStateEnum::Expanded || !rect) return ExpandedHeight();
    return rect->ownSize(Axis::Vertical).value_or(rect->height());
}

Tween BelDoVariableExpandCollapse::tweenHeight(float height) {
    if (!rect) return {};
    const auto resize = [this](float value) { rect->setHeight(value); };
    // Starting from GetSize() lets a fold that is reversed halfway turn round without a jump.
    return heightTween = tweenValue(this, GetSize(), height, duration, resize).ease(Ease::InOutQuint);
}

void BelDoVariableExpandCollapse::rest(ExpandingStateEnum state) {
    _expandedState = state;
    if (rect) rect->setHeight(GetSize());
}

void BelDoVariableExpandCollapse::TweenOn() {
    _expandedState = ExpandingStateEnum::Expanding;
    BelTweener::TweenOn();
    tweenHeight(ExpandedHeight()).loops(loops, loopType).onComplete(this, [this] {
        // The height is summed again here, as items may have changed during the tween, and
        // listeners find the state already at rest.
        rest(ExpandingStateEnum::Expanded);
        events.OnONTweenComplete();
    });
}

void BelDoVariableExpandCollapse::TweenOff() {
    _expandedState = ExpandingStateEnum::Collapsing;
    BelTweener::TweenOff();
    tweenHeight(collapsedHeight).onComplete(this, [this] {
        rest(ExpandingStateEnum::Collapsed);
        events.OnOFFTweenComplete();
    });
}

void BelDoVariableExpandCollapse::SetOn() {
    BelTweener::SetOn();
    rest(ExpandingStateEnum::Expanded);
    _onSetOn();
}

void BelDoVariableExpandCollapse::SetOff() {
    BelTweener::SetOff();
    rest(ExpandingStateEnum::Collapsed);
    _onSetOff();
}

} // namespace tidelark
