// A row of dots, one for each item, that follows the snap on its node and moves it when a dot is tapped.
#pragma once

#include "engine/scene/node.h"

namespace tidelark {

class BelGeneralScrollSnap;
class BelToggle;

class BelGeneralScrollPagination : public Component {
public:
    /// Keep it outside `paginationParent`, all of whose children count as dots.
    Handle<BelToggle> paginationTemplate;
    Handle<Node> paginationParent;

    void GotoIndex(int index);

    void onStart() override;
    void onUpdate() override;

private:
    void matchDotCount(int count);
    void addDot();

    Handle<BelGeneralScrollSnap> belGeneralScrollSnap;
    bool gotoIndexInProgress = false;
    /// A tapped dot stays lit while the list passes other pages.
    bool lockSelectedIndexOn = false;
    int currentGoToIndex = 0;
    int lastSnappedIndex = 0;
};

} // namespace tidelark
