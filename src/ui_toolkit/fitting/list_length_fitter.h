// Gives a list the length of its rows, up to a limit, so that what holds it shrinks when it has few.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace tidelark {

class RecyclingList;

/// Beside the list on its node, which has no length of its own along the list's direction.
class ListLengthFitter : public LayoutGroup {
public:
    /// 0 for none.
    float maxLength = 0;
    /// When above 0, also no longer than the screen's canvas short of this much, which the list leaves to what stands
    /// around it; so a modal that holds it fits any screen.
    float screenReserve = 0;

    void onLateUpdate() override;

protected:
    LayoutSize measureChildren(Axis axis) override;
    // The list places its own rows.
    void placeChildren(Axis) override {}

private:
    DESCRIBED;

    float fittedLength() const;

    float _lastLength = -1, _lastView = -1;
};

} // namespace tidelark
