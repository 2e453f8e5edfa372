/*
 * Keeps one toggle per item under `paginationParent` and lights the one for the snapped item. A
 * tap on a dot goes through the snap and locks the light on the target while the list travels.
 * `onUpdate` does the rest in each frame: it releases the lock, matches the number of dots, then
 * sets the toggles.
 */
#include "ui_toolkit/lists/carousel/bel_general_scroll_pagination.h"

#include "engine/describe/describe.h"
#include "engine/templates/instantiate.h"
#include "ui_toolkit/controls/bel_toggle.h"
#include "ui_toolkit/lists/carousel/bel_general_scroll_snap.h"

namespace tidelark {

DESCRIBE(BelGeneralScrollPagination, Component) {
    FIELDS(paginationTemplate, paginationParent);
    METHOD(GotoIndex);
}

void BelGeneralScrollPagination::GotoIndex(int index) {
    currentGoToIndex = index;
    // `finally` clears the flag for a refused move as well, so a refusal cannot hold the lock on.
    belGeneralScrollSnap->GotoIndex(index).finally(this, [this] { gotoIndexInProgress = false; }).done();
}

void BelGeneralScrollPagination::onStart() {
    belGeneralScrollSnap = getComponent<BelGeneralScrollSnap>();
}

void BelGeneralScrollPagination::onUpdate() {
    if (!belGeneralScrollSnap) return;
    const int snapped = belGeneralScrollSnap->GetCurrentSnappedIndex();
    // On the way from dot 0 to dot 4 the pages between do not release the lock. Once the move is
    // over, the next change of page does, and the light follows the list again.
    if (std::exchange(lastSnappedIndex, snapped) != snapped && !gotoIndexInProgress) lockSelectedIndexOn = false;
    if (!paginationTemplate || !paginationParent) return;

    matchDotCount(belGeneralScrollSnap->GetItemsCount());
    // In every frame, since a tap on the lit dot switches it off.
    const int selected = lockSelectedIndexOn ? currentGoToIndex : snapped;
    for (int index = 0; index < paginationParent->childCount(); ++index)
        paginationParent->child(index)->getComponent<BelToggle>()->setIsOn(index == selected);
    paginationParent->setActive(paginationParent->childCount() > 1);
}

// Dots go from the back, so the remaining ones keep the index they were given. The removal must be
// immediate, or the loop would not see the count fall.
void BelGeneralScrollPagination::matchDotCount(int count) {
    while (paginationParent->childCount() < count) addDot();
    while (paginationParent->childCount() > count) paginationParent->childList().back()->destroyNow();
}

void BelGeneralScrollPagination::addDot() {
    // Read before the new dot becomes a child: with three dots present, the fourth gets index 3.
    const int index = paginationParent->childCount();
    const auto dot = instantiate(paginationTemplate, paginationParent);
    dot->node()->show();
    dot->pointerEvents.onPointerClick.connect(this, [this, index] {
        // Set before the call, so that a move which ends at once can still clear the progress
        // flag.
        gotoIndexInProgress = lockSelectedIndexOn = true;
        GotoIndex(index);
    });
}

} // namespace tidelark
