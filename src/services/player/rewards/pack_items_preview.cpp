/*
 * Describes the possible contents of fish, rod and boost packs for serialization. Nested rules are
 * described before the packs that hold them.
 */
#include "services/player/rewards/pack_items_preview.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(FishPackItem::RarityAllocationDefn) {
    FIELDS(minCards, rarityPctRange);
}

DESCRIBE(FishPackItem::GenerationRule) {
    FIELDS(total, locationLevel, rarityAllocations, fishId, useHighestLevel);
}

DESCRIBE(FishPackItem) {
    FIELDS(id, rules);
}

DESCRIBE(RodPackItem::WeightInfo) {
    FIELDS(rodPackType, location, level, amount);
}

DESCRIBE(RodPackItem::GenerationRule) {
    FIELD(weights);
}

DESCRIBE(RodPackItem) {
    FIELDS(id, rules);
}

DESCRIBE(BoostPackItem) {
    FIELDS(id, boosts);
}

DESCRIBE(PackItemsPreview) {
    // Serialized as "fishPackIds" although it holds whole pack items. The key has to stay, or
    // existing data would no longer match this field.
    FIELD_AS(fishPackItems, "fishPackIds");
    FIELDS(rodPackItems, boostPackItems);
}

} // namespace tidelark
