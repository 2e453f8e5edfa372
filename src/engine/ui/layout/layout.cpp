/*
 * Keeps a queue of changed layout trees and rebuilds them once a frame. A change climbs through
 * `topOfLayout` to the outermost rectangle whose layout depends on it, and that one is queued,
 * once, by its `_layoutQueued` flag. `update` takes the queue in rounds, outer trees first; each
 * `rebuild` sizes the top by its content and then lets the groups place their children downwards,
 * the whole width pass before the height pass. Rectangles resized on the way can queue other trees
 * for the next round. The queues and flags here are per thread.
 */
#include "engine/ui/layout/layout.h"

#include "engine/async/error_reporting.h"
#include "engine/object/scope_guard.h"
#include "engine/runtime/frame_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

namespace tidelark {
namespace {

/// Resizing one tree can dirty those that are anchored in it. Rounds beyond these wait for the next frame.
constexpr int maxRounds = 16;

struct DirtyTree {
    Handle<RectTransform> top;
    int depth = 0;
};

thread_local std::vector<DirtyTree> waiting, working;
/// The sizes that a rebuild gives out in its own tree are no reason to rebuild it again.
thread_local const RectTransform* rebuilding = nullptr;
thread_local bool updating = false;

int depthOf(const Node& node) {
    return node.parentPointer() ? depthOf(*node.parentPointer()) + 1 : 0;
}

// Neither a length of its own nor anchors that stretch it, so its content decides.
bool hugs(const RectTransform& rect, Axis axis) {
    return !rect.ownSize(axis) && !rect.stretches(axis);
}

bool hasWorkOfItsOwn(const RectTransform& rect) {
    return rect.parts.layoutGroup || rect.parts.fitter || hugs(rect, Axis::Horizontal) || hugs(rect, Axis::Vertical);
}

LayoutSize measureByRect(RectTransform& rect, Axis axis) {
    const ContentFitter* const fitter = ifEnabled(rect.parts.fitter);
    if (fitter && fitter->fits(axis)) return LayoutSize::exactly(fitter->fittedSize(axis));
    if (const auto length = rect.ownSize(axis); length && !rect.stretches(axis)) return LayoutSize::exactly(*length);

    LayoutSize size = Layout::measureContent(rect, axis);
    if (rect.hasAnchors()) {
        size.fixed = !rect.stretches(axis);
        size.flexible = size.fixed ? 0 : 1;
    }
    return size;
}

const FrameSystem layoutSystem(FramePhase::Layout, Layout::update, [] { waiting = working = {}; });

} // namespace

void Layout::update() {
    // A call from within a running update returns at once, since the queues are in use.
    if (std::exchange(updating, true)) return;
    const ScopeGuard done([] { updating = false; });
    for (std::size_t index = 0; index < Canvas::all().size(); ++index) Canvas::all()[index]->fitScreen();

    for (int round = 0; round < maxRounds && !waiting.empty(); ++round) {
        // Trees marked during the round go into the emptied `waiting`, not into the list being
        // walked.
        std::swap(waiting, working);
        // Taken now, as nodes may have moved or gone since they were queued.
        for (DirtyTree& tree : working) tree.depth = tree.top ? depthOf(*tree.top->node()) : 0;
        std::ranges::sort(working, {}, &DirtyTree::depth);
        for (const DirtyTree& tree : working)
            if (tree.top && tree.top->_layoutQueued) runGuarded([&] { rebuild(*tree.top); });
        working.clear();
    }
}

void Layout::markDirty(RectTransform& rect) {
    if (!rect.node()->activeInHierarchy()) return;
    RectTransform& top = topOfLayout(rect);
    if (hasWorkOfItsOwn(top) && !std::exchange(top._layoutQueued, true)) waiting.push_back({&top});
}

void Layout::markResized(RectTransform& rect) {
    if ((rect.parts.layoutGroup || rect.parts.graphic) && &topOfLayout(rect) != rebuilding) markDirty(rect);
}

LayoutSize Layout::measure(RectTransform& rect, Axis axis) {
    LayoutSize size = measureByRect(rect, axis);
    if (const LayoutElement* const element = ifEnabled(rect.parts.layoutElement)) size = element->adjust(size, axis);
    size.min += rect.margin().total(axis);
    size.preferred += rect.margin().total(axis);
    return size;
}

LayoutSize Layout::measureContent(RectTransform& rect, Axis axis) {
    if (LayoutGroup* const group = ifEnabled(rect.parts.layoutGroup)) return group->contentSize(axis);
    Graphic* const graphic = ifEnabled(rect.parts.graphic);
    return graphic ? graphic->measure(axis) : LayoutSize{};
}

void Layout::place(RectTransform& child, Axis axis, float start, float length) {
    child.resolve();
    const Edges& margin = child.margin();
    // Start 10 and length 100 with margins of 5 on both sides give a slot at 15 of length 90;
    // margins larger than the length give 0.
    const RectTransform::Slot slot{start + margin.start(axis), std::max(length - margin.total(axis), 0.0f)};
    if (std::exchange(child._slots[int(axis)], slot) != slot) child.refresh();
}

bool Layout::takesPart(const RectTransform& child) {
    const LayoutElement* const element = ifEnabled(child.parts.layoutElement);
    return child.node()->activeSelf() && !(element && element->ignoresLayout());
}

RectTransform& Layout::topOfLayout(RectTransform& rect) {
    const Node* const above = rect.node()->parentPointer();
    RectTransform* const parent = above ? RectTransform::of(*above) : nullptr;
    // Stops at the first rectangle that no enabled group places, which may be `rect` itself.
    return parent && ifEnabled(parent->parts.layoutGroup) && takesPart(rect) ? topOfLayout(*parent) : rect;
}

void Layout::rebuild(RectTransform& top) {
    // Cleared first, so that changes during the rebuild can queue it again.
    top._layoutQueued = false;
    if (!top.node()->activeInHierarchy()) return;
    // It has come under a group since it was queued, so the larger tree is marked instead.
    if (&topOfLayout(top) != &top) return markDirty(top);
    rebuilding = &top;
    const ScopeGuard done([] { rebuilding = nullptr; });
    LayoutGroup::forgetMeasurements();
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        sizeByContent(top, axis);
        arrange(top, axis);
    }
}

void Layout::sizeByContent(RectTransform& rect, Axis axis) {
    const ContentFitter* const fitter = ifEnabled(rect.parts.fitter);
    const bool fitted = fitter && fitter->fits(axis);
    if (!fitted && !hugs(rect, axis)) return;
    // `measure` includes the margins, the rectangle's own length does not: 120 with margins of 20
    // in all leaves 100.
    const float length = measure(rect, axis).preferred - rect.margin().total(axis);
    if (fitted) rect.keepSize(axis, length);
    else rect._contentSize[int(axis)] = length;
    rect.refresh();
}

void Layout::arrange(RectTransform& rect, Axis axis) {
    LayoutGroup* const group = ifEnabled(rect.parts.layoutGroup);
    if (!group) return;
    group->contentSize(axis);
    group->placeChildren(axis);
    for (RectTransform* const child : group->children()) {
        // Laid out here as part of this tree, so `update` skips an entry of its own that is still
        // queued.
        child->_layoutQueued = false;
        arrange(*child, axis);
    }
}

} // namespace tidelark
