/*
 * Moves lists from buttons, from a watched number and from a direct call. The button component
 * passes clicks to the snap and listens to its selection event to tell both buttons whether there
 * is anything further on their side. The watcher compares its index with the last one it handled
 * in every frame and asks the adapter to scroll when they differ.
 */
#include "ui_toolkit/lists/carousel/bel_general_scroll_navigation.h"

#include "engine/describe/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/page_view.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/lists/carousel/bel_general_scroll_snap.h"

namespace tidelark {

DESCRIBE(ActivityEventButton) {
    FIELDS(button, onEvent, offEvent);
}

DESCRIBE(BelGeneralScrollButtonNavigation, Component) {
    FIELDS(nextButton, prevButton);
}

DESCRIBE(BelGeneralScrollTo, Component) {
    FIELDS(scrollToIndex, makeScrollToRequest);
}

DESCRIBE(ScrollSnapScrollToPage, Component) {
    FIELDS(horizontalScrollSnap, scrollToPage);
    METHODS(ScrollToPage, Enable);
}

void ActivityEventButton::invokeButtonEvent(bool isOn) {
    // `buttonOn` starts empty, which differs from both true and false, so the first call raises an
    // event whatever the state.
    if (std::exchange(buttonOn, isOn) != isOn) (isOn ? onEvent : offEvent)();
}

void BelGeneralScrollButtonNavigation::onStart() {
    const auto snap = belGeneralScrollSnap = getComponent<BelGeneralScrollSnap>();
    snap->onSelectedIndexChangedEvent.connect(this, &BelGeneralScrollButtonNavigation::evaluateButtons);
    if (nextButton.button) nextButton.button->onClick.connect(snap, &BelGeneralScrollSnap::ScrollToNext);
    if (prevButton.button) prevButton.button->onClick.connect(snap, &BelGeneralScrollSnap::ScrollToPrevious);
    // Announces the starting state, before any selection event. Nothing here disables a button: a
    // click at the end still reaches the snap, which wraps round.
    evaluateButtons();
}

void BelGeneralScrollButtonNavigation::evaluateButtons() {
    nextButton.invokeButtonEvent(!belGeneralScrollSnap->DidReachExtremity(AutoScrollType::INCREMENT));
    prevButton.invokeButtonEvent(!belGeneralScrollSnap->DidReachExtremity(AutoScrollType::DECREMENT));
}

void BelGeneralScrollTo::onStart() {
    // The value set at the start counts as handled and causes no scroll.
    lastScrollToIndex = scrollToIndex;
    myAdapter = getComponent<BelGeneralScrollAdapter>();
}

void BelGeneralScrollTo::onUpdate() {
    // A change made before the adapter is initialized is not marked as handled, so it is carried
    // out later. Negative values are not recorded either: 3, then -1, then 3 again scrolls once.
    if (!myAdapter || !myAdapter->IsInitialized() || scrollToIndex < 0 || scrollToIndex == lastScrollToIndex) return;
    lastScrollToIndex = scrollToIndex;
    myAdapter->ScrollTo(scrollToIndex, makeScrollToRequest).done();
}

void ScrollSnapScrollToPage::ScrollToPage() {
    horizontalScrollSnap->goToPage(scrollToPage);
}

void ScrollSnapScrollToPage::Enable() {
    horizontalScrollSnap->enable();
}

} // namespace tidelark
