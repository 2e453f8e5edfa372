/*
 * Checks that a query splits at `&` and `;`, that repeated keys are joined by a comma and that
 * escapes stay undecoded.
 */
#include "engine/json/serializer.h"
#include "social/links/url_helper.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

TEST(UrlHelper, GroupsRepeatedKeysAndKeepsEscapes) {
    // A key without a value is kept, a pair without a key is dropped, and only the first `=`
    // splits, so `d=x=y` gives `x=y`.
    const auto parameters = UrlHelper::decodeQueryParameters(*Url::parse("game://open?a=1&b=%20;a=3&c&=&d=x=y"));
    EXPECT_EQ(toJsonText(parameters), R"({"a":"1,3","b":"%20","c":"","d":"x=y"})");
}

} // namespace
} // namespace tidelark
