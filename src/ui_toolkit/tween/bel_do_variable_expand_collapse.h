// Unfolds a rectangle to the summed height of its active items, and folds it again. Lists ask it for a row's height.
#pragma once

#include "engine/ui/rect_transform.h"
#include "ui_toolkit/tween/bel_tweener.h"

namespace tidelark {

enum class ExpandingStateEnum { Collapsed, Collapsing, Expanded, Expanding };

class BelDoVariableExpandCollapse : public BelTweener {
public:
    float collapsedHeight = 0;
    float duration = 1;
    /// Its own, unless another is named.
    Handle<RectTransform> rect;
    std::vector<Handle<RectTransform>> heightItems;
    Event<> _onSetOn;
    Event<> _onSetOff;

    float GetSize() const;
    /// Worked out afresh, since items come and go.
    float ExpandedHeight() const;
    float ExpandAmount() const { return ExpandedHeight() - collapsedHeight; }

    void TweenOn() override;
    void TweenOff() override;
    void SetOn() override;
    void SetOff() override;
    void KillTweens() override { heightTween.kill(); }
    void CheckReferences() override;

private:
    Tween tweenHeight(float height);
    void rest(ExpandingStateEnum state);

    ExpandingStateEnum _expandedState = ExpandingStateEnum::Collapsed;
    Tween heightTween;
};

} // namespace tidelark
