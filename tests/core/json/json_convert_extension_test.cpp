/*
 * Contrasts two ways into JSON: the extension turns failures into an empty result, while the
 * service throws. The rest shows how flags change what is written and what counts as a failure.
 */
#include "core/json/json_convert_extension.h"
#include "core/json/json_service.h"
#include "core/json/json_wrapper.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

using Convert = JsonConvertExtension;
using Numbers = JsonWrapper<std::optional<std::vector<int>>>;

TEST(JsonConvertExtension, TurnsEveryFailureIntoNothing) {
    EXPECT_FALSE(Convert::Deserialize<Numbers>("{"));
    EXPECT_FALSE(Convert::Deserialize<Numbers>("null"));
    // Unknown and missing members are accepted by default; the same text fails once the flag is
    // given.
    EXPECT_TRUE(Convert::Deserialize<Numbers>(R"({"other":1})"));
    EXPECT_FALSE(Convert::Deserialize<Numbers>(R"({"other":1})", Convert::ERROR_ON_MISSING_MEMBERS));
    // The text names a type that is not the one asked for, which also ends as an empty result.
    EXPECT_FALSE(Convert::Deserialize<Ref<Numbers>>(R"({"$type":"Node"})"));
    EXPECT_THROW(JsonService::deserializeObject<Numbers>("{"), JsonError);
    JsonService::traceParseError<Numbers>("{");
}

TEST(JsonConvertExtension, FollowsItsFlags) {
    EXPECT_EQ(Convert::Serialize(Numbers{}), "{}");
    EXPECT_EQ(Convert::Serialize(Numbers{}, Convert::INCLUDE_NULL_VALUES | Convert::HUMAN_READABLE),
              "{\n  \"value\": null\n}");

    const Numbers numbers{std::vector{1, 2}};
    EXPECT_EQ(JsonService::serializeObject(numbers), R"({"value":[1,2]})");
    const std::string named = *Convert::Serialize(numbers, Convert::FORCE_INCLUDE_TYPE_NAMES);
    // A bare array has no room for a type name, so the value is written as an object around it,
    // and reading it back restores the numbers.
    EXPECT_TRUE(Json::parse(named)["value"].contains("$type"));
    EXPECT_EQ(Convert::Deserialize<Ref<Numbers>>(named).value()->value, numbers.value);
}

} // namespace
} // namespace tidelark
