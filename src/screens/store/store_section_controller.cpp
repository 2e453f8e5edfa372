/*
 * Keeps the pages and pagination dots of a store section in step with its children, and shows
 * limits and countdowns for sections bound to a location. StoreSectionItems hears of nodes that
 * are added or removed, lets its base class deal with them, and passes them to the section beside
 * it. With a horizontal scroll snap, a node becomes a page and the dots are brought up to date one
 * frame later. Location sections store their end times first and then rewrite the countdown texts
 * on each PeriodicPingEvent.
 */
#include "screens/store/store_section_controller.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "engine/ui/controls/page_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/rect_transform.h"
#include "ui_toolkit/controls/bel_button.h"
#include "ui_toolkit/text/time_util_formatter.h"

#include <fmt/format.h>

namespace tidelark {

DESCRIBE(StoreSectionController, Component) {
    FIELDS(storeSectionPaginationTemplate, horizontalScrollSnap, infoButton, sectionHeader, timerLabel, gridRect);
    METHODS(snapToIndex);
}

DESCRIBE(StoreSectionItems, SceneNodeDataSet) {
    FIELD(storeSection);
}

DESCRIBE(LocationStoreSectionController, StoreSectionController) {
    FIELDS(locationText, tagPurchaseLimitLabel, tagPurchaseLimitResetTimerLabel, enablePurchaseLimitText,
           enableLimitResetTimerText, enableExpirationTimerText, onTagLimit, onTagLimitReached);
    METHODS(onLocationPressed);
}

namespace {

std::string remainingUntil(Instant end) {
    return TimeUtilFormatter::timeRemainingFormat(end - TimeUtil::gameTimeNow(), true);
}

} // namespace

void StoreSectionController::onStart() {
    _rect = getComponent<RectTransform>();
    // The button stays hidden until addInfo() brings a callback. addInfo() therefore has to come
    // after the start, or this line would hide the button again.
    if (infoButton) infoButton->node()->hide();
}

void StoreSectionController::addInfo(Action<> callback) {
    if (!callback || !infoButton) return;
    infoButton->node()->show();
    infoButton->onClick.connect(this, [callback] { callback(); });
}

void StoreSectionController::removeAllChildren() {
    if (horizontalScrollSnap) {
        // The pages are detached from the scroll snap first and destroyed afterwards, so it holds
        // no page that is gone. The grid is cleared only when there is no scroll snap.
        for (const auto& page : horizontalScrollSnap->removeAllPages()) page->destroy();
        updatePagination().done();
    } else if (gridRect) {
        for (const auto& child : gridRect->children()) child->destroy();
    }
}

void StoreSectionController::removeChild(const Handle<Node>& child) {
    if (horizontalScrollSnap) {
        horizontalScrollSnap->removePage(child);
        updatePagination().done();
    }
    if (child) child->destroy();
}

// Without a scroll snap there is nothing to do: the node stays where the data set placed it.
void StoreSectionController::addChild(const Handle<Node>& child) {
    if (!horizontalScrollSnap) return;
    horizontalScrollSnap->addPage(child);
    updatePagination().done();
}

void StoreSectionController::snapToIndex(int index) {
    // An index outside the pages is ignored. With 3 pages, 0 to 2 are accepted.
    if (horizontalScrollSnap && index >= 0 && index < horizontalScrollSnap->pageCount())
        horizontalScrollSnap->goToPage(index);
}

Task<> StoreSectionController::updatePagination() {
    if (!horizontalScrollSnap || !horizontalScrollSnap->pagination) co_return;
    // The section or its scroll snap may be destroyed during the one-frame wait, so both are held
    // by handles and tested again before use.
    const Handle<StoreSectionController> self(this);
    const auto snap = horizontalScrollSnap;
    co_await nextFrame();
    if (!self || !snap) co_return;
    // Counted after the wait, so several changes in one frame all arrive at the same final number.
    // With 2 dots and 4 pages, two dots are added; with 4 dots and 1 page, three are destroyed
    // from the end.
    const int pages = snap->pageCount();
    while (int(paginationDots.size()) < pages)
        paginationDots.push_back(instantiate(storeSectionPaginationTemplate, snap->pagination));
    while (int(paginationDots.size()) > pages) {
        if (paginationDots.back()) paginationDots.back()->destroy();
        paginationDots.pop_back();
    }
    for (const auto& dot : paginationDots) dot->show();
    // Each update returns to the first page and marks its dot. A snapToIndex() made between a
    // change and the next frame is therefore overridden.
    snap->jumpToPage(0);
    if (!paginationDots.empty())
        if (const auto toggle = paginationDots.front()->getComponent<Toggle>()) toggle->setIsOn(true);
}

void StoreSectionItems::init() {
    // May be null when the node has no section; the two callbacks below then do only the base
    // class's work.
    storeSection = getComponent<StoreSectionController>();
}

void StoreSectionItems::onChildAdded(const Handle<Node>& child) {
    OptimizedSceneNodeDataSet::onChildAdded(child);
    if (storeSection) storeSection->addChild(child);
}

void StoreSectionItems::onChildRemoved(const Handle<Node>& child) {
    // The base class has to go first, because removeChild() destroys the node.
    OptimizedSceneNodeDataSet::onChildRemoved(child);
    if (storeSection) storeSection->removeChild(child);
}

void LocationStoreSectionController::onLocationPressed() {
    if (onLocationChangePressed) onLocationChangePressed(sectionType);
}

void LocationStoreSectionController::onLocationChanged(const std::string& text) {
    locationText->setText(text);
}

// Takes max before current, the reverse of StorePackController::setPurchaseLimit(). With a max of
// 5, a current of 2 shows "2/5" and raises onTagLimit; 5 shows "5/5" and raises onTagLimitReached.
// Here the text is written in both cases.
void LocationStoreSectionController::initTagPurchaseLimit(int max, int current) {
    enablePurchaseLimitText(true);
    tagPurchaseLimitLabel->setText(fmt::format("{}: {}/{}", translate("store.purchase-limit"), current, max));
    (current < max ? onTagLimit : onTagLimitReached)();
}

void LocationStoreSectionController::initTagPurchaseLimitResetTimer(OffsetDateTime end) {
    enableLimitResetTimerText(true);
    limitResetTime = end.toInstant();
    // Written at once, so the text is right before the first ping arrives.
    tagPurchaseLimitResetTimerLabel(remainingUntil(limitResetTime));
    subscribeToTicks();
}

void LocationStoreSectionController::initExpirationTimer(OffsetDateTime end) {
    enableExpirationTimerText(true);
    expirationTimer = end.toInstant();
    timerLabel->setText(remainingUntil(expirationTimer));
    subscribeToTicks();
}

void LocationStoreSectionController::subscribeToTicks() {
    // Both timers subscribe through here. Dropping the earlier subscription first keeps a section
    // that has both from ticking twice per ping.
    eventHub().unsubscribe(this);
    eventHub().subscribe<PeriodicPingEvent>(this, &LocationStoreSectionController::tick);
}

// Works out the remaining time afresh from the stored end times instead of counting down, so a
// late or lost ping causes no drift.
void LocationStoreSectionController::tick() {
    tagPurchaseLimitResetTimerLabel(remainingUntil(limitResetTime));
    timerLabel->setText(remainingUntil(expirationTimer));
}

} // namespace tidelark
