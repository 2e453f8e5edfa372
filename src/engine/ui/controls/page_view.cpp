/*
 * Lays the active children of the content side by side in steps of one viewport, and turns the
 * scroller's free offset into a page number. `setPage` is the one place that changes `_page`; the
 * offset follows, by a glide or a jump. A release goes through `settle`, which picks the page from
 * position and speed. Each frame the pages are placed again, so children may be added or hidden at
 * run time.
 */
#include "engine/ui/controls/page_view.h"

#include "engine/describe/describe.h"
#include "engine/math/scalar.h"
#include "engine/ui/controls/toggle.h"

namespace tidelark {

DESCRIBE(PageView, Scroller) {
    FIELDS(content, pagination, turnSeconds, onPageChanged);
    METHODS(goToPage, jumpToPage, nextPage, previousPage);
}

namespace {
/// A throw at least this fast turns the page, however short it was.
constexpr float flickSpeed = 400;
} // namespace

int PageView::pageCount() const {
    return content ? int(std::ranges::count_if(content->node()->childList(),
                                               [](const auto& page) { return page->activeSelf(); }))
                   : 0;
}

void PageView::goToPage(int page) {
    setPage(page);
    // The target is a callback, not a number, so a glide still ends on the page if the viewport
    // changes size on the way.
    glideTo({this, &PageView::pageOffset}, turnSeconds).done();
}

void PageView::jumpToPage(int page) {
    setPage(page);
    setOffset(pageOffset());
}

void PageView::addPage(const Handle<Node>& page) {
    findContent();
    page->setParent(content->node());
    page->setAsLastSibling();
    placePages();
}

void PageView::removePage(const Handle<Node>& page) {
    if (content && page->parent() == content->node()) page->setParent({});
}

std::vector<Handle<Node>> PageView::removeAllPages() {
    findContent();
    const auto pages = content->node()->children();
    for (const auto& page : pages) removePage(page);
    return pages;
}

void PageView::onCreate() {
    Scroller::onCreate();
    findContent();
    onReleased.connect(this, &PageView::settle);
}

void PageView::onUpdate() {
    placePages();
    // Returns to the page after a resize. Without the `min`, a page beyond the last offset would
    // never match and would cause a jump in every frame.
    if (!isHeld() && !isGliding() && offset() != std::min(pageOffset(), maxOffset())) jumpToPage(_page);
    Scroller::onUpdate();
}

void PageView::moveContent() {
    const auto distance = float(offset());
    if (content)
        content->setAnchoredPosition(direction == Axis::Horizontal ? Vector2(-distance, 0) : Vector2(0, distance));
}

void PageView::findContent() {
    if (content) return;
    content = (node()->childCount() > 0 ? node()->child(0) : Node::create("Pages", node()))
                  ->getOrAddComponent<RectTransform>();
}

void PageView::placePages() const {
    Vector2 corner{};
    for (const auto& child : content->node()->childList()) {
        RectTransform* const page = RectTransform::of(*child);
        if (!child->activeSelf()) continue;
        if (page) {
            // A page with a size of its own stands in the middle.
            const Vector2 inset(page->ownSize(Axis::Horizontal) ? 0.5f : 0, page->ownSize(Axis::Vertical) ? 0.5f : 0);
            page->setPivot({0.5f, 0.5f});
            // Anchors are fractions of the content: the second horizontal page spans x from 1 to
            // 2, or sits at 1.5 if it has its own width.
            page->setAnchors(corner + inset, corner + 1.0f - inset);
        }
        corner += direction == Axis::Horizontal ? Vector2(1, 0) : Vector2(0, -1);
    }
}

void PageView::setPage(int page) {
    // With 3 pages, 5 becomes 2; with none, the page is 0.
    page = clampTo(page, 0, std::max(pageCount() - 1, 0));
    const bool changed = std::exchange(_page, page) != page;
    for (int index = 0; pagination && index < pagination->childCount(); ++index)
        if (const auto dot = pagination->child(index)->getComponent<Toggle>()) dot->setIsOn(index == page);
    if (changed) onPageChanged(page);
}

void PageView::settle() {
    // At offset 330 in a view of 300 the position is 1.1: a forward flick goes to page 2, a
    // backward one to 1, and a slow release to 1. The 0.001 lets an offset a hair short of a page
    // count as being on it.
    const double position = viewLength() > 0 ? offset() / viewLength() : 0;
    if (velocity() > flickSpeed) goToPage(floorToInt(position + 0.001) + 1);
    else if (velocity() < -flickSpeed) goToPage(ceilToInt(position - 0.001) - 1);
    else goToPage(roundToInt(position));
}

} // namespace tidelark
