/*
 * Deals the shuffled species one by one and shuffles again when all have been dealt, while a map
 * remembers each lane's last size for comparison with its neighbours.
 */
#include "gameplay/aquarium/aquarium_pool.h"

#include "gameplay/data/shuffle_list.h"

namespace tidelark {

AquariumPool::AquariumPool(std::vector<FishLoadParams> species) : fishAssetData(std::move(species)) {
    ShuffleListExtension::Shuffle(fishAssetData);
}

AquariumPool::FishLoadParams AquariumPool::NextFishData(int slot) {
    FishLoadParams candidate = draw();
    // There may be no size that differs from both neighbours, so one pass is the limit.
    for (std::size_t drawn = 1; drawn < fishAssetData.size(); ++drawn) {
        // Lanes that have had no fish, such as the one before slot 0, are not in the map and so
        // never clash.
        if (!isInLane(slot - 1, candidate.size) && !isInLane(slot + 1, candidate.size)) break;
        candidate = draw();
    }
    // Kept until the lane's next deal, so its size still counts for the neighbours while the lane
    // is empty.
    currFishSize[slot] = candidate.size;
    return candidate;
}

const AquariumPool::FishLoadParams& AquariumPool::draw() {
    if (fishIdx == fishAssetData.size()) {
        ShuffleListExtension::Shuffle(fishAssetData);
        fishIdx = 0;
    }
    return fishAssetData.at(fishIdx++);
}

bool AquariumPool::isInLane(int slot, FishSizeSO::Size size) const {
    const auto lane = currFishSize.find(slot);
    return lane != currFishSize.end() && lane->second == size;
}

} // namespace tidelark
