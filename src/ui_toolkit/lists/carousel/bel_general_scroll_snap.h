// Turns the adapter on its node into a carousel: it knows the item at the snap point, goes to an item, and can turn the
// pages by itself. The adapter's scroll settings should place an item where the snap does.
#pragma once

#include "engine/time/instant.h"
#include "engine/ui/list/list_snapper.h"

namespace tidelark {

class BelGeneralScrollAdapter;

enum class AutoScrollType { NONE, INCREMENT, DECREMENT };

class BelGeneralScrollSnap : public ListSnapper {
public:
    /// Also raised when the number of items has changed.
    Event<int> onSelectedIndexChangedEvent;

    /// -1 for none.
    int GetCurrentSnappedIndex() const { return currentSnappedIndex; }
    int GetLastSnappedIndex() const { return lastSnappedIndex; }
    int GetItemsCount() const;
    int lastItemIndex() const { return GetItemsCount() - 1; }
    bool DidReachExtremity(AutoScrollType type) const;

    /// Resolves when the move ends, however it does. While one runs, another is refused as Cancelled.
    Task<> GotoIndex(int index, bool instant = false);
    /// These wrap round at the ends.
    void ScrollToNextItem(AutoScrollType type);
    void ScrollToNext() { ScrollToNextItem(AutoScrollType::INCREMENT); }
    void ScrollToPrevious() { ScrollToNextItem(AutoScrollType::DECREMENT); }

    void StartAutoScroll(AutoScrollType autoScrollType, int secondsUntilScroll);
    void PauseAutoScroll() { autoScrollActive = false; }
    void ResumeAutoScroll() { autoScrollActive = true; }

    void OnEquipSelectedAndUpdate();
    void onUnEquipSelectedAndUpdate();

    void onEnable() override;

private:
    DESCRIBED;

    void trackSnappedIndex();
    void tickAutoScroll();
    void restartTimer();

    Handle<BelGeneralScrollAdapter> belGeneralScrollAdapter;
    int currentSnappedIndex = -1;
    int lastSnappedIndex = -1;
    int previousListSize = -1;
    bool gotoIndexLock = false;

    AutoScrollType scrollType = AutoScrollType::NONE;
    int scrollSnapSpeedInSeconds = 5;
    bool autoScrollActive = false;
    Instant nextItemChangeTime;
    int lastSeenUpdateSnapIndex = 0;
    ScopedConnection _scrollListener;
};

} // namespace tidelark
