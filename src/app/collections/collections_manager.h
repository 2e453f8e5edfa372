// Notes what a catch adds to the collection.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class CollectionsManager : public SceneObjectSingleton<CollectionsManager> {
public:
    bool collectionsUpdated = false;
    void saveOriginalSnapshot(int level) { notBuilt("collection snapshots"); }
};

} // namespace tidelark
