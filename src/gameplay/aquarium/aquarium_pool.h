// Deals species to the aquarium's lanes from a shuffled pool, so that neighbouring lanes differ in size where they can.
#pragma once

#include "engine/math/vector.h"
#include "gameplay/data/client_assets.h"

#include <map>

namespace tidelark {

class AquariumPool {
public:
    struct FishLoadParams {
        Ref<FishData> data;
        FishSizeSO::Size size = FishSizeSO::Size::Small;
        /// The model's width, height and length.
        Vector3 bounds{0};
    };

    AquariumPool() = default;
    explicit AquariumPool(std::vector<FishLoadParams> species);

    bool empty() const { return fishAssetData.empty(); }
    /// The pool must not be empty.
    FishLoadParams NextFishData(int slot);

private:
    const FishLoadParams& draw();
    bool isInLane(int slot, FishSizeSO::Size size) const;

    std::vector<FishLoadParams> fishAssetData;
    std::size_t fishIdx = 0;
    /// The size last dealt to each lane.
    std::map<int, FishSizeSO::Size> currFishSize;
};

} // namespace tidelark
