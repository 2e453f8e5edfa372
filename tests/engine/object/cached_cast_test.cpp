/*
 * Checks that cachedCast gives the answers dynamic_cast would: down, up and across one hierarchy,
 * through const and from null. Four small classes supply the cases, among them casts that must
 * fail. A second test casts several objects of one class, which share whatever the cast keeps for
 * it.
 */
#include "engine/object/cached_cast.h"

#include <gtest/gtest.h>

#include <vector>

namespace tidelark {
namespace {

struct Base {
    virtual ~Base() = default;
    int base = 1;
};
struct Interface {
    virtual ~Interface() = default;
    int interface = 2;
};
struct Middle : Base {
    int middle = 3;
};
/// The interface lies after the base, so reaching it moves the pointer.
struct Leaf : Middle, Interface {
    int leaf = 4;
};
struct Other : Base {};

// Each class is cast twice, since the second answer comes from what the first one kept.
TEST(CachedCast, AnswersAsDynamicCastDoesForEachClass) {
    Leaf leaf;
    Middle middle;
    Other other;
    for (int round = 0; round < 2; ++round) {
        Base* const asBase = &leaf;
        EXPECT_EQ(cachedCast<Leaf>(asBase), &leaf);
        EXPECT_EQ(cachedCast<Middle>(asBase), static_cast<Middle*>(&leaf));
        EXPECT_EQ(cachedCast<Interface>(asBase), static_cast<Interface*>(&leaf));
        EXPECT_EQ(cachedCast<Interface>(asBase)->interface, 2);
        // A cast across: Interface knows nothing of Base, so the way back leads through the whole
        // Leaf.
        EXPECT_EQ(cachedCast<Base>(static_cast<Interface*>(&leaf)), asBase);

        EXPECT_EQ(cachedCast<Leaf>(static_cast<Base*>(&middle)), nullptr);
        EXPECT_EQ(cachedCast<Interface>(static_cast<Base*>(&middle)), nullptr);
        EXPECT_EQ(cachedCast<Middle>(static_cast<Base*>(&middle)), &middle);
        EXPECT_EQ(cachedCast<Middle>(static_cast<Base*>(&other)), nullptr);

        const Base* const constant = &leaf;
        EXPECT_EQ(cachedCast<const Leaf>(constant), &leaf);
        EXPECT_EQ(cachedCast<Leaf>(static_cast<Base*>(nullptr)), nullptr);
    }
}

TEST(CachedCast, TellsApartObjectsOfOneClassAtOtherPlaces) {
    std::vector<Leaf> leaves(3);
    // An answer kept as an address would give the first leaf for the other two; only the distance
    // from one base to the other holds for each.
    for (Leaf& leaf : leaves) EXPECT_EQ(cachedCast<Interface>(static_cast<Base*>(&leaf)), &leaf);
}

} // namespace
} // namespace tidelark
