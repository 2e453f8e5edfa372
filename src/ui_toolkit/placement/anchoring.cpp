#include "ui_toolkit/placement/anchoring.h"

#include "engine/describe/describe.h"
#include "engine/ui/canvas.h"

namespace tidelark {

DESCRIBE(AnchorOnAwake, UiComponent) {
    FIELDS(min, max, left, right, top, bottom);
}

DESCRIBE(AnchorOnEnable, UiComponent) {
    FIELDS(min, max, left, right, top, bottom);
    METHOD(SetAnchoringAndPadding);
}

DESCRIBE(MatchRectPosition, Component) {
    FIELDS(leaderRect, followerRects);
    METHODS(SetLeaderRect, SetFollowerRectsActive);
}

void AnchorOnAwake::onCreate() {
    rectTransform()->setAnchors(min, max);
    rectTransform()->setOffsets({left, bottom}, {right, top});
}

void AnchorOnEnable::UpdateAnchoring(Vector2 anchorMin, Vector2 anchorMax) {
    min = anchorMin;
    max = anchorMax;
    SetAnchoringAndPadding();
}

void AnchorOnEnable::UpdatePadding(float leftPadding, float rightPadding, float topPadding, float bottomPadding) {
    left = leftPadding;
    right = rightPadding;
    top = topPadding;
    bottom = bottomPadding;
    SetAnchoringAndPadding();
}

void AnchorOnEnable::SetAnchoringAndPadding() {
    rectTransform()->setAnchors(min, max);
    rectTransform()->setOffsets({left, bottom}, {-right, -top});
}

void MatchRectPosition::SetFollowerRectsActive(bool active) {
    for (const auto& follower : followerRects)
        if (follower) follower->node()->setActive(active);
}

void MatchRectPosition::onStart() {
    parentCanvas = getComponentInParent<Canvas>();
}

void MatchRectPosition::onUpdate() {
    if (!leaderRect || !parentCanvas) return;
    const Vector2 screenPoint = parentCanvas->worldToScreen(leaderRect->node()->position());
    for (const auto& follower : followerRects) {
        const auto parent = follower ? follower->parent() : nullptr;
        if (!parent) continue;
        follower->setSize(leaderRect->size());
        if (const auto point = parent->screenToLocal(screenPoint)) follower->node()->setLocalPosition({*point, 0});
    }
}

} // namespace tidelark
