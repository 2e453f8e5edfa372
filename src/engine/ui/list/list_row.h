// One row object of a recycling list, which shows now this item and now that.
#pragma once

#include "engine/ui/rect_transform.h"

namespace tidelark {

class ListRow : public Object {
public:
    Handle<RectTransform> root;
    /// The item that it shows, or showed last.
    int itemIndex = -1;

    /// Copies the template under `parent`, activates the copy and collects its views.
    void init(const Handle<RectTransform>& rowTemplate, const Handle<RectTransform>& parent, int index);

    /// Finds the components that binding needs.
    virtual void CollectViews() {}
    // The list calls this pair around each measuring of the row.
    virtual void MarkForRebuild() {}
    virtual void UnmarkForRebuild() {}
    virtual void onBeforeDestroy() {}

private:
    friend class RecyclingList;

    /// Its own layout decides its length, and the list follows.
    bool _hugs = false;
};

} // namespace tidelark
