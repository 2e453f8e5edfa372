// What a row of a BelGeneralScrollAdapter can do. These sit on the row's root, and its template wires their events.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class Button;

/// `OnEquip` and `OnUnequip` come once, with the change; the other two whenever the row is bound after that.
struct BelGeneralEquipEvents {
    Event<> OnEquipped, OnEquip, OnUnequipped, OnUnequip;
};

class BelGeneralEquipItemAction : public Component {
public:
    BelGeneralEquipEvents belGeneralEquipEvents;
};

struct BelGeneralExpandableEvents {
    /// The row has been bound to an item in that state.
    Event<> onStartExpanded, onStartCollapsed;
    Event<> onStartExpand, onCompleteExpand, onStartCollapse, onCompleteCollapse;
};

class BelGeneralExpandableItemAction : public Component {
public:
    Handle<Button> expandCollapseButton;
    Handle<Node> expandContent;
    float expandDuration = 0.2f;
    bool scrollToAfterExpand = true;
    BelGeneralExpandableEvents belGeneralExpandableEvents;

    /// The button was clicked. The view holder decides whether to raise the next.
    Signal<> onAttemptingToStartExpandCollapse;
    /// Has the adapter open or close the row.
    Signal<> expandCollapseEvent;

    void onStart() override;

private:
    void handleClick() { onAttemptingToStartExpandCollapse(); }
};

struct BelGeneralGoToEvents {
    Event<> onGoToSelectedStart, onGoToSelectedEnd, onClickWhileSelected;
};

class BelGeneralGoToItemAction : public Component {
public:
    Handle<Button> goToButton;
    BelGeneralGoToEvents belGeneralGoToEvents;
};

struct BelGeneralSelectionEvents {
    Event<> onSelected, onDeselected;
};

class BelGeneralSelectionAction : public Component {
public:
    BelGeneralSelectionEvents belGeneralSelectionEvents;
};

} // namespace tidelark
