/*
 * Checks that described records survive the trip to JSON and back, that reading is lenient in set
 * ways, and that errors name the place. The DESCRIBE blocks drive both directions: their field
 * order is the order of the written text, and AFTER_READ runs once the fields are filled.
 */
#include "engine/describe/describe.h"
#include "engine/json/serializer.h"
#include "engine/math/vector.h"
#include "engine/object/containers.h"
#include "engine/time/period.h"

#include <gmock/gmock.h>

namespace tidelark {

enum class Bait { WORM, FLY };
DESCRIBE_ENUM(Bait, WORM, FLY);

struct Haul {
    virtual ~Haul() = default;
    int id = 0;
};
DESCRIBE(Haul) {
    // The "type" key tells the reader which described kind to create. It is written after the
    // fields, as the expected text shows.
    POLYMORPHIC("type");
    FIELD(id);
}

struct BootHaul : Haul {
    float size = 0;
};
DESCRIBE(BootHaul, Haul) {
    FIELD(size);
}

struct Creel {
    int64_t serial = 0;
    uint8_t slots = 4;
    Bait bait = Bait::WORM;
    std::optional<std::vector<int>> scores;
    OrderedMap<Bait, int> stock;
    OrderedMap<int64_t, std::string> notes;
    // The default entry shows that reading adds to a set: "old" read into it gives "new" and
    // "old".
    OrderedSet<std::string> tags{"new"};
    std::vector<Ref<Haul>> hauls;
    std::optional<Instant> packed;
    std::optional<Period> keeps;
    std::optional<Vector2> spot;
    RawJson extra;
    Json detail;
    size_t haulsAfterRead = 0;

    void countHauls() { haulsAfterRead = hauls.size(); }
};
DESCRIBE(Creel) {
    FIELDS(serial, slots, bait, scores, stock, notes, tags, hauls, packed, keeps, spot, extra, detail);
    AFTER_READ(countHauls);
}

namespace {

TEST(Serializer, ARecordComesBackAsTheSameText) {
    // The serial is 2^53 + 1, which a double cannot hold, so it must be read as an integer. FLY
    // stands before WORM and "9" before "-1" to show that maps keep their insertion order and are
    // not sorted.
    const std::string text =
        R"({"serial":9007199254740993,"slots":2,"bait":"FLY","scores":[],"stock":{"FLY":1,"WORM":2},)"
        R"("notes":{"9":"a\n\"","-1":"ł"},"tags":["new","old"],"hauls":[{"id":1,"size":0.1,"type":"BootHaul"},null],)"
        R"("packed":"2024-03-01T12:30:05.25Z","keeps":"P1DT2H","spot":{"x":1.0,"y":-2.5},"extra":{"z":[1,null],"a":2},)"
        R"("detail":{"rows":[{"userId":"a long name past the short-string size"}]}})";
    const auto creel = fromJsonText<Ref<Creel>>(text);
    EXPECT_TRUE(is<BootHaul>(creel->hauls[0]));
    EXPECT_EQ(creel->haulsAfterRead, 2u);
    EXPECT_EQ(creel->extra.text, R"({"z":[1,null],"a":2})");
    EXPECT_EQ(toJsonText(creel), text);
    EXPECT_EQ(Json::parse(toJsonText(creel, JsonOptions::indented())), Json::parse(text));

    // A document given away is taken apart as it is read; one that is kept stays whole.
    const Json kept = Json::parse(text);
    EXPECT_EQ(toJsonText(fromJson<Ref<Creel>>(kept)), text);
    EXPECT_EQ(kept, Json::parse(text));
    Json given = kept;
    EXPECT_EQ(toJsonText(fromJson<Ref<Creel>>(std::move(given))), text);
}

TEST(Serializer, ReadsLenientlyWhereTheWireAllowsIt) {
    // A null leaves slots at its default of 4, an unknown key is skipped, and names match in any
    // case. 5.0 counts as a whole number, and 1 is accepted as the value of FLY.
    const auto creel = fromJsonText<Creel>(
        R"({"slots":null,"unknown":[1],"SERIAL":5.0,"bait":1,"tags":["old"],"hauls":[{"type":"BootHaul","id":3}]})");
    EXPECT_EQ(std::tuple(creel.slots, creel.serial, creel.bait), std::tuple(4, 5, Bait::FLY));
    EXPECT_THAT(creel.tags, testing::ElementsAre("new", "old"));
    EXPECT_FALSE(creel.scores);
    EXPECT_EQ(creel.hauls[0]->id, 3);
}

TEST(Serializer, PlainModeWritesNumbersAndNulls) {
    // By default an empty optional is left out, while plain mode writes it as null and writes
    // enumerators as numbers.
    EXPECT_FALSE(toJson(Creel()).contains("packed"));
    const Json plain = toJson(Creel(), JsonOptions::plain());
    EXPECT_EQ(plain.at("bait"), 0);
    EXPECT_TRUE(plain.at("packed").isNull());
}

TEST(Serializer, InvalidTextIsWrittenSoThatItCanBeRead) {
    // 0xC5 opens a two-byte UTF-8 sequence that never ends here, so the replacement character
    // takes its place.
    EXPECT_EQ(Json::parse(toJsonText(std::string("cut \xC5"))).asString(), "cut \uFFFD");
}

TEST(Serializer, BadInputNamesThePlace) {
    // Several numbers lie just past a limit: 256 for uint8 and 2^63 for a signed 64-bit integer.
    // 1e39 fits a double but not a float, and 1e999 not even a double. The long run of brackets
    // must be refused before nesting can exhaust the stack. In the hauls case the empty object
    // passes as a plain Haul, so the error names index 1.
    const std::pair<std::string, const char*> cases[] = {
        {"", "incomplete JSON at line 1"},
        {"{\n\"serial\": 1,", "incomplete JSON at line 2"},
        {"{\"serial\": x}", "line 1, column 12"},
        {"{} {}", "text after the value"},
        {"{\"extra\": \"\xFF\"}", "line 1"},
        {std::string(100'000, '['), "too deep"},
        {R"({"extra": 1e999})", "line 1"},
        {"[]", "Creel: expected an object, found an array"},
        {R"({"slots": 256})", "Creel.slots: expected a number that fits uint8, found 256"},
        {R"({"slots": -1})", "Creel.slots: expected a number that fits uint8"},
        {R"({"serial": 9223372036854775808})", "Creel.serial: expected a number that fits 64 bits"},
        {R"({"serial": 1.5})", "Creel.serial: expected a whole number"},
        {R"({"bait": "EEL"})", R"(Creel.bait: "EEL" is not a Bait)"},
        {R"({"notes": {"x": ""}})", "Creel.notes.x: expected a whole number"},
        {R"({"packed": "soon"})", R"(Creel.packed: "soon" is not a valid Instant)"},
        {R"({"hauls": [{}, {"type": "Creel"}]})", R"(Creel.hauls[1]: "Creel" is not a kind of Haul)"},
        {R"({"hauls": [{"type": "BootHaul", "size": 1e39}]})", "Creel.hauls[0].size: expected a number that fits"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { fromJsonText<Creel>(text); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
}

} // namespace
} // namespace tidelark
