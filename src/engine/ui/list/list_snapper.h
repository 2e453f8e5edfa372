// Brings the recycling list on its node to rest with an item at the snap point.
#pragma once

#include "engine/ui/list/recycling_list.h"

namespace tidelark {

class ListSnapper : public Component {
public:
    ItemPlacement snapPoint{0.5f, 0.5f};
    float snapSeconds = 0.3f;

    /// -1 in an empty list.
    int nearestItem() const;

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void followThrow();

    Handle<RecyclingList> _list;
};

} // namespace tidelark
