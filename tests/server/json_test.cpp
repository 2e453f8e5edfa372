#include "server/support/json.h"

#include <gtest/gtest.h>

namespace tidelark::server {
namespace {

TEST(JsonTest, TextReadsAsTheValuesItWrites) {
    const auto parsed = Json::parse(R"( {"a": [1, -2, 2.5, true, null, "x\"\u00e9"], "b": {"c": {}, "d": []},
        "big": 18446744073709551615} )");
    EXPECT_EQ(parsed["a"], Json::array({1, -2, 2.5, true, Json(), "x\"\xc3\xa9"}));
    EXPECT_TRUE(parsed["b"]["c"].isObject());
    EXPECT_TRUE(parsed["b"]["d"].isArray());
    EXPECT_EQ(parsed["big"].number(), 18446744073709551615.0);
    EXPECT_EQ(Json::parse(parsed.dump()), parsed);
    EXPECT_EQ(Json::parse("7"), 7);
    EXPECT_EQ(Json::parse(R"("long text that the parser is handed in more than one piece")").text(),
              "long text that the parser is handed in more than one piece");
    // Containers within the items of arrays, and a name in pieces around an escape.
    EXPECT_EQ(Json::parse(R"({"n\u0061me": [[1, {"x": [2, [3]]}], [], {"y": null, "z": "w"}]})").dump(),
              R"({"name":[[1,{"x":[2,[3]]}],[],{"z":"w"}]})");
}

// What a client sends is read as any reader of JSON would: the last of a repeated key counts, in small objects and
// large ones alike.
TEST(JsonTest, TheLastOfARepeatedKeyCountsWhereTheKeyFirstStood) {
    EXPECT_EQ(Json::parse(R"({"a":1,"b":2,"a":3})").dump(), R"({"a":3,"b":2})");
    std::string many = "{";
    for (int number = 0; number < 40; ++number)
        many += "\"k" + std::to_string(number) + "\":" + std::to_string(number) + ",";
    many += R"("k5":"again","k39":"last"})";
    const auto parsed = Json::parse(many);
    EXPECT_EQ(parsed.size(), 40u);
    EXPECT_EQ(parsed["k5"], "again");
    EXPECT_EQ(parsed["k39"], "last");
    EXPECT_EQ(parsed.members().front().key, "k0");
}

TEST(JsonTest, WhatIsNotOneWholeValueIsRefused) {
    for (const char* text :
         {"", " ", "{", R"({"a":})", "[1,]", "{} {}", "1 x", "nul", "'a'", "[1] // note", R"({"a" 1})"})
        EXPECT_THROW(Json::parse(text), JsonError) << text;
    // Deeper than any record, so that a hostile text cannot run the stack out.
    EXPECT_THROW(Json::parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
}

// A record's copy is compared in order, and one whose members moved or are null compares by name as ever.
TEST(JsonTest, ObjectsAreEqualWhateverTheOrderOfTheirMembers) {
    const auto json = [](const char* text) { return Json::parse(text); };
    EXPECT_EQ(json(R"({"a":1,"b":{"c":[1,2]}})"), json(R"({"a":1,"b":{"c":[1,2]}})"));
    EXPECT_EQ(json(R"({"a":1,"b":2,"c":3})"), json(R"({"c":3,"a":1,"b":2})"));
    EXPECT_EQ(json(R"({"a":1,"n":null,"b":2})"), json(R"({"b":2,"a":1})"));
    EXPECT_EQ(json(R"({"a":1,"b":2})"), json(R"({"n":null,"a":1,"b":2.0})"));
    EXPECT_NE(json(R"({"a":1,"b":2})"), json(R"({"a":1,"b":3})"));
    EXPECT_NE(json(R"({"a":1,"b":2})"), json(R"({"b":2,"c":1})"));
    EXPECT_NE(json(R"({"a":1,"n":null})"), json(R"({"a":1,"n":0})"));
    EXPECT_NE(json(R"({"a":1})"), json(R"({"a":1,"b":2})"));
}

} // namespace
} // namespace tidelark::server
