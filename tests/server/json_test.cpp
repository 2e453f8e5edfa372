#include "server/support/json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory_resource>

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

// What a client sends is read as any reader of JSON would: the last of a repeated key counts. Small objects find
// their repeats pairwise and large ones through a table, so the sizes lie on both sides of where one gives way.
TEST(JsonTest, TheLastOfARepeatedKeyCountsWhereTheKeyFirstStood) {
    EXPECT_EQ(Json::parse(R"({"a":1,"b":2,"a":3})").dump(), R"({"a":3,"b":2})");
    // With its two repeats, an object of 46 keys has 48 members as read, and one of 47 has 49.
    for (const int keys : {2, 16, 17, 46, 47, 48, 49, 100}) {
        const auto last = "k" + std::to_string(keys - 1);
        std::string text = "{";
        for (int number = 0; number < keys; ++number)
            text += "\"k" + std::to_string(number) + "\":" + std::to_string(number) + ",";
        text += R"("k0":"again",")" + last + R"(":"last"})";
        const auto parsed = Json::parse(text);
        EXPECT_EQ(parsed.size(), std::size_t(keys)) << keys;
        EXPECT_EQ(parsed["k0"], "again") << keys;
        EXPECT_EQ(parsed[last], "last") << keys;
        EXPECT_EQ(parsed.members().front().key, "k0") << keys;
        EXPECT_EQ(parsed.members().back().key, std::string_view(last)) << keys;
        EXPECT_EQ(std::next(parsed.members().begin())->key, "k1") << keys;
    }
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

/// Whether every value, container and key of the tree lies in `room`.
bool liesIn(const Json& value, const std::pmr::memory_resource* room) {
    if (value.resource() != room) return false;
    if (value.isArray())
        return value.items().get_allocator().resource() == room &&
               std::ranges::all_of(value.items(), [&](const Json& item) { return liesIn(item, room); });
    if (value.isObject())
        return value.members().get_allocator().resource() == room &&
               std::ranges::all_of(value.members(), [&](const Json::Member& member) {
                   return member.key.get_allocator().resource() == room && liesIn(member.value, room);
               });
    return true;
}

// A record parsed into an arena stays there whole however it is changed, and what is copied out of it is on the heap;
// a value moved keeps its memory, wherever it is moved to.
TEST(JsonTest, WhatIsMadeInsideAValueTakesItsMemoryAndACopyTheHeap) {
    std::pmr::monotonic_buffer_resource arena;
    const auto* heap = std::pmr::get_default_resource();
    const auto text = R"({"user": {"name": "a name longer than fits inside a text", "rods": [{"id": "r1"}]}})";
    auto record = Json::parse(text, &arena);
    EXPECT_TRUE(liesIn(record, &arena));

    const Json fromHeap = Json::parse(R"({"perks": ["a perk that takes memory of its own", {"slot": 1}]})");
    auto& user = record["user"];
    user["level"]["stars"] = 3;
    user["rods"].append(fromHeap);
    user["rods"].items().push_back(fromHeap["perks"]);
    user["equipped"] = fromHeap;
    user["merged"].merge(fromHeap);
    user.members().emplace_back("emplaced", fromHeap);
    EXPECT_TRUE(liesIn(record, &arena)) << "members, items and assigned values land in the record's arena";
    EXPECT_TRUE(liesIn(fromHeap, heap));

    const Json copy = user;
    EXPECT_TRUE(liesIn(copy, heap));
    EXPECT_EQ(copy, user);
    auto answer = Json::object();
    answer["user"] = std::move(user["equipped"]);
    answer["rods"] = user["rods"];
    EXPECT_TRUE(liesIn(answer, heap)) << "assigned into a heap value, a record's member is copied there";
    EXPECT_EQ(answer["user"], fromHeap);

    const Json moved = std::move(user["merged"]);
    EXPECT_TRUE(liesIn(moved, &arena));
    const auto taken = onHeap(Json(std::move(user["rods"])));
    EXPECT_TRUE(liesIn(taken, heap));
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_TRUE(liesIn(onHeap(Json(fromHeap)), heap));
}

} // namespace
} // namespace tidelark::server
