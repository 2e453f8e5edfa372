// Components that anchor their rectangle in its parent when they wake.
#pragma once

#include "engine/ui/ui_component.h"

namespace tidelark {

/// `right` and `top` are offsets as they stand: positive is outward.
class AnchorOnAwake : public UiComponent {
public:
    Vector2 min{0, 0}, max{1, 1};
    float left = 0, right = 0, top = 0, bottom = 0;

    void onCreate() override;
};

/// All four paddings count inward.
class AnchorOnEnable : public UiComponent {
public:
    Vector2 min{0, 0}, max{1, 1};
    float left = 0, right = 0, top = 0, bottom = 0;

    void UpdateAnchoring(Vector2 anchorMin, Vector2 anchorMax);
    void UpdatePadding(float leftPadding, float rightPadding, float topPadding, float bottomPadding);
    void SetAnchoringAndPadding();

    void onEnable() override { SetAnchoringAndPadding(); }
};

/// Opens a tip above its parent as its template places it, or mirrored below the parent when the room above, inside
/// the clips around it and the screen, is too small for it and the room below is not. `arrow` is turned to point up
/// there. It places the tip each time the BelTweenManager on its node starts a show.
class OpenIntoView : public UiComponent {
public:
    Handle<RectTransform> arrow;

    void place();
    bool below() const { return _below; }

    void onCreate() override;

private:
    void mirror();
    /// In screen pixels: the screen, cut by every clip and mask above the parent.
    Rect view() const;

    bool _below = false;
};

/// Keeps rectangles over another one, at its size, wherever they are in the hierarchy.
class MatchRectPosition : public Component {
public:
    Handle<RectTransform> leaderRect;
    std::vector<Handle<RectTransform>> followerRects;

    void SetLeaderRect(const Handle<RectTransform>& rect) { leaderRect = rect; }
    void SetFollowerRectsActive(bool active);

    void onStart() override;
    void onUpdate() override;

private:
    Handle<Canvas> parentCanvas;
};

} // namespace tidelark
