/*
 * Builds lures with a chain of upgrade levels and checks which levels their copies can pay for,
 * one after the other. Each level uses up its copies, so the next is paid from what is left.
 */
#include "screens/equipment/lures/ui_upgrade_lure_controller.h"
#include "services/player/fishing/inventory.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

/// A lure at level 1, whose next levels take these numbers of copies.
Ref<UserLure> lureWith(int copies, const std::vector<int>& ladder) {
    const auto lure = makeRef<UserLure>(UserLure{.level = 1, .instances = copies});
    // The step always points at the last level of the chain. It starts at the lure's own config,
    // to which the loop links each further level.
    auto step = lure->lureUpgradeConfig = makeRef<LureUpgradeConfig>(LureUpgradeConfig{.level = 1});
    for (const int needed : ladder) {
        const auto next = makeRef<LureUpgradeConfig>(LureUpgradeConfig{.level = step->level + 1, .instances = needed});
        step->nextLevelLureUpgradeConfig = next;
        step = next;
    }
    return lure;
}

TEST(AvailableUpgrades, EachLevelUsesUpItsCopies) {
    const struct {
        int copies;
        // With 25 copies, level 2 takes 10 and leaves 15, level 3 takes 10 and leaves 5, and level
        // 4 would need 20. With 15 copies on {10, 20, 5}, level 2 leaves 5, which would do for
        // level 4, but the chain stops at level 3. An empty ladder offers nothing.
        std::vector<int> ladder, levels;
    } cases[] = {
        {9, {10, 10, 20}, {}},         {10, {10, 10, 20}, {2}}, {25, {10, 10, 20}, {2, 3}},
        {99, {10, 10, 20}, {2, 3, 4}}, {15, {10, 20, 5}, {2}},  {99, {}, {}},
    };
    for (const auto& [copies, ladder, expected] : cases) {
        std::vector<int> levels;
        for (const auto& level : UIUpgradeLureController::getAvailableUpgrades(lureWith(copies, ladder)))
            levels.push_back(level->level);
        EXPECT_EQ(levels, expected) << copies << " copies";
    }
}

} // namespace
} // namespace tidelark
