/*
 * These components place rectangles relative to a parent, a view or another rectangle. The two
 * anchoring ones write stored anchors and offsets, one at creation and the other on each enable or
 * update call. OpenIntoView tries its template's side first, measures the overflow in screen space
 * and mirrors itself if the other side is better. MatchRectPosition carries a leader's position
 * through screen space into the space of each follower's parent.
 */
#include "ui_toolkit/placement/anchoring.h"

#include "engine/describe/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/clip.h"
#include "engine/ui/layout/layout.h"
#include "ui_toolkit/tween/bel_tween_manager.h"

namespace tidelark {

DESCRIBE(AnchorOnAwake, UiComponent) {
    FIELDS(min, max, left, right, top, bottom);
}

DESCRIBE(AnchorOnEnable, UiComponent) {
    FIELDS(min, max, left, right, top, bottom);
    METHOD(SetAnchoringAndPadding);
}

DESCRIBE(OpenIntoView, UiComponent) {
    FIELD(arrow);
    METHOD(place);
}

DESCRIBE(MatchRectPosition, Component) {
    FIELDS(leaderRect, followerRects);
    METHODS(SetLeaderRect, SetFollowerRectsActive);
}

void AnchorOnAwake::onCreate() {
    rectTransform()->setAnchors(min, max);
    // Passed on unchanged: a right of 10 puts the edge 10 beyond its anchor, where AnchorOnEnable,
    // which negates right and top, puts it 10 inside.
    rectTransform()->setOffsets({left, bottom}, {right, top});
}

void AnchorOnEnable::UpdateAnchoring(Vector2 anchorMin, Vector2 anchorMax) {
    // Stored as well as applied, so that the next enable does not bring back the old values.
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

void OpenIntoView::onCreate() {
    if (const auto tweens = getComponent<BelTweenManager>())
        tweens->visibilityEvents.onTweenOn.connect(this, &OpenIntoView::place);
}

void OpenIntoView::place() {
    const auto parent = rectTransform()->parent();
    if (!parent) return;
    // Goes back to the template's side first, so each show is judged afresh and not from the last
    // result.
    if (_below) mirror();
    // The text may have changed just before the show.
    Layout::update();
    const auto toScreen = [&](float y) { return parent->localToScreen({0, y}).y; };
    const Rect view = this->view();
    const float overTop = toScreen(rectTransform()->rectInParent().yMax()) - view.yMax();
    if (overTop <= 0) return;
    mirror();
    // The mirrored rectangle has to be laid out before its lower edge is measured.
    Layout::update();
    const float underBottom = view.y - toScreen(rectTransform()->rectInParent().y);
    // The side with less overflow wins, and a tie goes above. With 30 over the top, 10 under the
    // bottom keeps it below, and 40 sends it back.
    if (underBottom >= overTop) mirror();
}

// Its own inverse: a second call restores the template. Anchors at y 1, pivot 0 and an offset of 8
// above the parent become anchors at 0, pivot 1 and an offset of -8 below it.
void OpenIntoView::mirror() {
    _below = !_below;
    const auto flip = [](RectTransform& rect, bool pivot) {
        const Vector2 min = rect.anchorMin(), max = rect.anchorMax();
        // Lower and upper swap roles, which keeps the minimum at or under the maximum.
        rect.setAnchors({min.x, 1 - max.y}, {max.x, 1 - min.y});
        if (pivot) rect.setPivot({rect.pivot().x, 1 - rect.pivot().y});
        rect.setY(-rect.anchoredPosition().y);
    };
    flip(*rectTransform(), true);
    if (!arrow) return;
    // Half a turn about its pivot mirrors the pivot as well.
    flip(*arrow, false);
    // Sets the whole local rotation, so the arrow has to point the right way unrotated when the
    // tip is above.
    arrow->node()->setLocalEulerAngles({0, 0, _below ? 180.f : 0.f});
}

Rect OpenIntoView::view() const {
    std::optional<Rect> view;
    const auto cut = [&](const Rect& by) { view = view ? view->intersection(by) : by; };
    // Starts at the parent, so a clip or mask on the tip itself does not count.
    for (auto rect = rectTransform()->parent(); rect; rect = rect->parent()) {
        // The top of the tree of rectangles is the screen.
        const bool screen = !rect->parent();
        const auto& clip = rect->parts.clip;
        const auto& mask = rect->parts.mask;
        // An enabled clip takes precedence over a mask on the same rectangle. At the top neither
        // matters, as the whole screen rectangle is used.
        if (!screen && clip && clip->enabled())
            cut(Rect::fromMinMax(rect->localToScreen(clip->area().min()), rect->localToScreen(clip->area().max())));
        else if (screen || (mask && mask->enabled())) cut(rect->screenRect());
    }
    // The topmost rectangle makes a cut whatever it carries, so the fallback applies only without
    // a parent, a case place() has already left.
    return view.value_or(Rect{});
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
    // Screen space is the common ground between followers that may have different parents.
    const Vector2 screenPoint = parentCanvas->worldToScreen(leaderRect->node()->position());
    for (const auto& follower : followerRects) {
        const auto parent = follower ? follower->parent() : nullptr;
        if (!parent) continue;
        follower->setSize(leaderRect->size());
        // If the point has no place in the parent's space, the follower keeps its old position but
        // already has the new size.
        if (const auto point = parent->screenToLocal(screenPoint)) follower->node()->setLocalPosition({*point, 0});
    }
}

} // namespace tidelark
