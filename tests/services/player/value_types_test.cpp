/*
 * Reads a pair with a nested range from JSON and checks the range's text, in which 3.0 appears as
 * 3.
 */
#include "engine/json/serializer.h"
#include "services/player/value_types.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

TEST(ValueTypes, ReadFromJson) {
    const auto pair = fromJsonText<Pair<int, ValueRange<float>>>(R"({"first":2,"second":{"min":1.5,"max":3}})");
    EXPECT_EQ(pair.second.ToString(), "min 1.5 max 3");
}

} // namespace
} // namespace tidelark
