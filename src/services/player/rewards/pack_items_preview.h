// What the packs of a reward may contain.
#pragma once

#include "engine/object/containers.h"
#include "services/player/gamedata/fishing_enums.h"
#include "services/player/value_types.h"

#include <optional>

namespace tidelark {

// Groups pack contents by kind. Fish and rod packs hold lists of generation rules, while boost
// packs give their boosts and amounts directly.
struct PackItemsPreview {
    struct FishPackItem {
        struct RarityAllocationDefn {
            int minCards = 0;
            ValueRange<float> rarityPctRange;
        };

        struct GenerationRule {
            int total = 0;
            // Absent when the rule names no level, which stays distinct from level 0.
            std::optional<int> locationLevel;
            // Keyed by rarity, so a rule has at most one allocation for each.
            OrderedMap<RarityType, RarityAllocationDefn> rarityAllocations;
            std::string fishId;
            bool useHighestLevel = false;

            // A rule with fishId "f1" is tied to that fish, and one with an empty id is not.
            bool isSpecificFishBased() const { return !fishId.empty(); }
        };

        std::string id;
        std::vector<GenerationRule> rules;
    };

    struct RodPackItem {
        // One weighted entry of a rod rule. A rule can hold several, or none.
        struct WeightInfo {
            std::string rodPackType;
            std::string location;
            int level = 0;
            int amount = 0;
        };

        struct GenerationRule {
            std::vector<WeightInfo> weights;
        };

        std::string id;
        std::vector<GenerationRule> rules;
    };

    struct BoostPackItem {
        std::string id;
        OrderedMap<BoostType, int> boosts;
    };

    // The three lists are independent, and any of them may be empty.
    std::vector<Ref<FishPackItem>> fishPackItems;
    std::vector<Ref<RodPackItem>> rodPackItems;
    std::vector<Ref<BoostPackItem>> boostPackItems;

    static Ref<PackItemsPreview> create() { return makeRef<PackItemsPreview>(); }
};

using FishPackItem = PackItemsPreview::FishPackItem;
using RodPackItem = PackItemsPreview::RodPackItem;
using BoostPackItem = PackItemsPreview::BoostPackItem;

} // namespace tidelark
