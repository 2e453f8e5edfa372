// Finds the client's data assets for the fish, rods and locations that the server names.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "gameplay/data/client_assets.h"

namespace tidelark {

struct Fish;

class FishDataManager : public SceneObjectSingleton<FishDataManager> {
public:
    /// Empty for a fish without an asset name.
    Ref<FishData> GetFishFromAssetName(const Fish& fish) { notBuilt("the lookup of fish assets"); }
};

} // namespace tidelark
