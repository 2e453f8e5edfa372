/*
 * Tracks which item is nearest the snap point and moves the list to others. Each scroll of the
 * adapter updates the index and may raise the selection event. Moves from buttons, dots and the
 * timer meet in `GotoIndex`, where a lock lets one run at a time. Automatic turning is driven by a
 * periodic ping compared with a deadline, which moves and touches push back.
 */
#include "ui_toolkit/lists/carousel/bel_general_scroll_snap.h"

#include "core/events/event_hub.h"
#include "core/events/periodic_ping.h"
#include "core/time/time_util.h"
#include "engine/describe/describe.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE_ENUM(AutoScrollType, NONE, INCREMENT, DECREMENT);

DESCRIBE(BelGeneralScrollSnap, ListSnapper) {
    FIELDS(onSelectedIndexChangedEvent, scrollSnapSpeedInSeconds);
    METHODS(ScrollToNext, ScrollToPrevious, PauseAutoScroll, ResumeAutoScroll, OnEquipSelectedAndUpdate,
            onUnEquipSelectedAndUpdate);
    METHOD_AS("GotoIndex", [](BelGeneralScrollSnap& snap, int index) { snap.GotoIndex(index).done(); });
}

int BelGeneralScrollSnap::GetItemsCount() const {
    return belGeneralScrollAdapter ? belGeneralScrollAdapter->itemCount() : 0;
}

bool BelGeneralScrollSnap::DidReachExtremity(AutoScrollType type) const {
    // On an empty list the last index is -1, so both ends count as reached.
    if (type == AutoScrollType::INCREMENT) return currentSnappedIndex >= lastItemIndex();
    return type == AutoScrollType::DECREMENT && currentSnappedIndex < 1;
}

Task<> BelGeneralScrollSnap::GotoIndex(int index, bool instant) {
    if (gotoIndexLock) return Promise<>::rejected(Cancelled("The carousel is already moving"));
    // The field is filled by `onEnable`; the lookup serves calls that come before it.
    const auto list = belGeneralScrollAdapter ? belGeneralScrollAdapter : getComponent<BelGeneralScrollAdapter>();
    restartTimer();
    // Locked before the scroll starts, so a listener that the scroll sets off cannot begin a
    // second move.
    gotoIndexLock = true;
    list->ScrollTo(index, false, instant, true).done();
    // The adapter's own promise stays pending when the scroll is interrupted, which would keep the lock for good.
    return list->glideOutcome().then(this, [this] { gotoIndexLock = false; });
}

void BelGeneralScrollSnap::ScrollToNextItem(AutoScrollType type) {
    // With five items, going on from 4 leads to 0 and going back from 0 leads to 4. `NONE` also
    // goes to 0.
    int index = 0;
    if (type == AutoScrollType::DECREMENT) index = DidReachExtremity(type) ? lastItemIndex() : currentSnappedIndex - 1;
    else if (type == AutoScrollType::INCREMENT && !DidReachExtremity(type)) index = currentSnappedIndex + 1;
    GotoIndex(index).done();
}

void BelGeneralScrollSnap::StartAutoScroll(AutoScrollType autoScrollType, int secondsUntilScroll) {
    // Dropping the old subscription first keeps a repeated call from ticking twice per ping.
    // Pausing leaves the subscription in place and changes just the flag. A new interval applies
    // from the next `restartTimer`; the current deadline stands.
    eventHub().unsubscribe(this);
    eventHub().subscribe<PeriodicPingEvent>(this, &BelGeneralScrollSnap::tickAutoScroll);
    scrollType = autoScrollType;
    scrollSnapSpeedInSeconds = secondsUntilScroll;
    autoScrollActive = true;
}

void BelGeneralScrollSnap::OnEquipSelectedAndUpdate() {
    belGeneralScrollAdapter->OnEquipAndUpdate(currentSnappedIndex);
}

void BelGeneralScrollSnap::onUnEquipSelectedAndUpdate() {
    belGeneralScrollAdapter->OnUnEquipAndUpdate(currentSnappedIndex);
}

void BelGeneralScrollSnap::onEnable() {
    ListSnapper::onEnable();
    belGeneralScrollAdapter = getComponent<BelGeneralScrollAdapter>();
    restartTimer();
    if (belGeneralScrollAdapter)
        _scrollListener = belGeneralScrollAdapter->onScrolled.connect(this, &BelGeneralScrollSnap::trackSnappedIndex);
}

// Compares with what was recorded last time, not with the previous event. If item 2 stays nearest
// while the list grows from 5 to 6 items, the event is raised again. An index outside the list is
// recorded but not announced, so refilling an emptied list announces its item.
void BelGeneralScrollSnap::trackSnappedIndex() {
    currentSnappedIndex = nearestItem();
    const int count = GetItemsCount();
    const bool changed = count != previousListSize || currentSnappedIndex != lastSnappedIndex;
    // Recorded first, since a listener that moves the list comes back here.
    previousListSize = count;
    const int index = lastSnappedIndex = currentSnappedIndex;
    if (changed && index >= 0 && index < count) onSelectedIndexChangedEvent(index);
}

void BelGeneralScrollSnap::tickAutoScroll() {
    if (!autoScrollActive || !belGeneralScrollAdapter) return;
    // Measured from tick to tick, so it covers moves by the player as well as automatic ones.
    // Ticks skipped during a pause leave the old index here, and a page changed meanwhile earns a
    // full interval after resuming.
    const bool moved = std::exchange(lastSeenUpdateSnapIndex, currentSnappedIndex) != currentSnappedIndex;
    const bool turnsPages = scrollType != AutoScrollType::NONE;
    // Restarting comes before the deadline test, so a held list is not turned under the finger.
    // With an interval of 5 seconds, a swipe noticed at second 3 puts the next turn after second
    // 8.
    if ((turnsPages && moved) || belGeneralScrollAdapter->isHeld()) restartTimer();
    if (turnsPages && TimeUtil::now() > nextItemChangeTime) ScrollToNextItem(scrollType);
}

void BelGeneralScrollSnap::restartTimer() {
    nextItemChangeTime = TimeUtil::now() + Duration::fromSeconds(scrollSnapSpeedInSeconds);
}

} // namespace tidelark
