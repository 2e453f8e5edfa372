// What screens show of a reward, whether the server promises it or has granted it. UIRewardUtils builds them.
// They are shared: a list may hold one several times, and several may have the same preview.
#pragma once

#include "engine/object/containers.h"
#include "screens/common/pack_types.h"
#include "services/player/rewards/reward_item.h"
#include "services/player/rewards/rewarded_item.h"

#include <optional>
#include <string>
#include <vector>

namespace tidelark {

struct FishingLocation;
struct UIRewardDescription;
using RewardDescriptions = std::vector<Ref<UIRewardDescription>>;

/// The order matters: a tile shows a description by its highest tag.
enum class RewardTypes {
    PREMIUM,
    PREMIUM_RANGE,
    VIRTUAL,
    VIRTUAL_RANGE,
    REWARD_SEASON_POINTS,
    /// The lures are given directly, not in a case.
    NON_CASE_FISH,
    FISH,
    LURE_PACKS,
    RODS_PACKS,
    ROD,
    BOOSTS,
    TROPHY,
    MEDALS,
};

struct UIRewardDescription {
    struct MetaData {
        /// A resource path that replaces the pack's own picture.
        std::string image;
    };
    /// Lures for one fish.
    struct Fish {
        std::string fishId;
        int amount = 0;
    };
    struct LurePack {
        Ref<FishingLocation> location;
        int totalLures = 0;
        OrderedMap<RarityType, int> minGuaranteedLures;
        /// By fish id.
        OrderedMap<std::string, int> guaranteedLures;
        std::string visualRewardPackId;
        std::string fishPackId;
    };
    struct RodPack {
        Ref<FishingLocation> location;
        /// How the server picks the location: "highest", "available" or nothing.
        std::string rodPackType;
        /// The number of rods, by level.
        OrderedMap<int, int> rodLevelAmounts;
        std::string visualRewardPackId;
        std::string rodPackId;

        /// Empty unless all its rods have the same level.
        std::string getRodPackLevelString() const;
        int getRodAmounts() const;
    };
    struct Rod {
        RodRewardPack rodRewardPack;
        Ref<RodPack> rodPack;
    };

    /// Where it has a translation, that is the reward's name.
    std::string rewardId;
    int multiplier = 1;
    int virtualCoins = 0;
    std::optional<RewardItem::MetaData::Range> virtualCoinRange;
    int premium = 0;
    std::optional<RewardItem::MetaData::Range> premiumRange;
    int trophies = 0;
    int medals = 0;
    int rewardSeasonPoints = 0;
    std::vector<Fish> fish;
    std::vector<LurePack> lurePacks;
    Ref<RodPack> rodPack;
    std::vector<Rod> rods;
    OrderedMap<BoostType, int> boosts;
    MetaData metaData;
    /// In the order the parts were added. A tag can occur more than once.
    std::vector<RewardTypes> rewardTypes;
    std::string boostPackId;
    Ref<FishingLocation> fishingLocation;
    /// The case that this reward came out of.
    Ref<UIRewardDescription> previewDescription;

    /// A new description with that one tag.
    static Ref<UIRewardDescription> tagged(RewardTypes type);
    bool has(RewardTypes type) const { return contains(rewardTypes, type); }
    /// Absent without tags.
    std::optional<RewardTypes> highestType() const;
    /// Adds to the entry of that fish, or appends one.
    void addFish(const std::string& fishId, int amount);

    bool hasGuaranteedLures() const;
    /// One new description for each item that a reveal shows by itself: cash, coins, season points, lures, rods,
    /// boosts.
    RewardDescriptions getFlattenedRewards() const;
    /// It is revealed by opening a case.
    bool isCaseContents() const;
    /// It is a case that is still closed.
    bool isCase() const;
    bool isCurrency() const { return has(RewardTypes::PREMIUM) || has(RewardTypes::VIRTUAL); }
    std::optional<LurePackType> getLurePackType() const;
    std::optional<RodPackType> getRodPackType() const;
    std::optional<BoostPackType> getBoostPackType() const;
    /// Takes over the tags, the tagged amounts, the lures and the boosts; not ranges, packs or rods.
    void mergeFrom(const UIRewardDescription& secondary);
    /// The id of its pack, or empty.
    std::string getPreviewId() const;
    std::string getTitle() const;
};

} // namespace tidelark
