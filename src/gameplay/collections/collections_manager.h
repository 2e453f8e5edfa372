// Tells the screens what a catch has changed in the fish collection, by comparing it with a snapshot from before the
// cast. It also claims the milestones of a location's star road.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "services/player/fishing/fish_collection.h"

namespace tidelark {

struct FishingLocation;
struct LocationStarRewardItem;

class CollectionsManager : public SceneObjectSingleton<CollectionsManager> {
public:
    struct CollectionsSnapshot {
        int level = 0;
        int totalStars = 0;
        /// Shared with the collection, whose deltas replace a record rather than change it.
        FishCollection::StatsByFish fishStats;

        /// Empty for a species that had not been caught.
        Ref<FishCollection::FishStats> getFishStats(const std::string& fishId) const {
            return valueOr(fishStats, fishId);
        }
    };

    /// A milestone has been claimed.
    Signal<> onStarRoadUpdated;
    /// There are more stars or species than in the original snapshot.
    bool collectionsUpdated = false;

    /// Before a solo cast, or a duel.
    void saveOriginalSnapshot(int level);
    /// Before each cast of a duel.
    void saveLatestSnapshot(int level) { latestSnapshot = generateSnapshot(level); }
    static Ref<CollectionsSnapshot> generateSnapshot(int level);

    /// Both are empty before the first cast.
    Ref<CollectionsSnapshot> getOriginalCollectionSnapshot() const { return originalSnapshot; }
    Ref<CollectionsSnapshot> getLatestCollectionSnapshot() const {
        return latestSnapshot ? latestSnapshot : originalSnapshot;
    }
    /// Fish ids, in order of discovery.
    const std::vector<std::string>& getNewFishSinceSnapshot() const { return newFish; }
    int getStarsEarnedSinceSnapshot() const;

    /// The milestones, by rising stars. Empty for a location that has none.
    static std::vector<Ref<LocationStarRewardItem>> getLocationRewards(const Ref<FishingLocation>& location);
    static bool hasUnclaimedRewards(const Ref<FishingLocation>& location);
    /// Does nothing for a milestone that is not waiting. Ends when the presentation has started.
    Task<> claimReward(Ref<FishingLocation> location, Ref<LocationStarRewardItem> rewardData);

    void onCreate() override;

private:
    void startupInitializer();
    void handleColllectionsUpdated();

    std::vector<std::string> newFish;
    Ref<CollectionsSnapshot> originalSnapshot;
    Ref<CollectionsSnapshot> latestSnapshot;
};

} // namespace tidelark
