/*
 * Times reading JSON into described records against a bare Boost.JSON parse of the same text, and
 * offers a ratio between the two as a figure. Each benchmark builds its text before its timed
 * loop, so making the items and writing them out is not measured. The figure finds both runs by
 * their function names, so renaming either function means changing the string too.
 */
#include "bench/figure.h"
#include "engine/describe/describe.h"
#include "engine/json/serializer.h"
#include "engine/object/containers.h"
#include "engine/time/instant.h"

#include <boost/json/parse.hpp>

namespace tidelark {

enum class SampleGrade { COMMON, RARE, EPIC };
DESCRIBE_ENUM(SampleGrade, COMMON, RARE, EPIC);

struct SampleLevel {
    int level = 0;
    int64_t price = 0;
    float weight = 0;
};
DESCRIBE(SampleLevel) {
    FIELDS(level, price, weight);
}

struct SampleItem {
    std::string id;
    std::string title;
    SampleGrade grade = SampleGrade::COMMON;
    bool unlocked = false;
    std::optional<Instant> expires;
    std::vector<Ref<SampleLevel>> levels;
    OrderedMap<std::string, int> amounts;
};
DESCRIBE(SampleItem) {
    FIELDS(id, title, grade, unlocked, expires, levels, amounts);
}

namespace {

std::string twoMegabytesOfItems() {
    std::string text = "[";
    // The size is checked before each item, so the text passes two million characters by less than
    // one item.
    for (int index = 0; text.size() < 2'000'000; ++index) {
        // The remainder stays within the three grades: item 5 is EPIC, since 5 % 3 is 2, and
        // locked, since 5 is odd.
        SampleItem item{fmt::format("item_{}", index),
                        fmt::format("A title of some length, number {}", index),
                        SampleGrade(index % 3),
                        index % 2 == 0,
                        Instant::fromUnixSeconds(1'700'000'000 + index),
                        {},
                        {{"coins", index}, {"gems", 3}}};
        for (int level = 1; level <= 4; ++level)
            item.levels.push_back(makeRef<SampleLevel>(level, index * 100, float(index) / 8));
        text += toJsonText(item) + ",";
    }
    // Every item leaves a comma behind it, and JSON allows none after the last, so that one
    // becomes the closing bracket.
    text.back() = ']';
    return text;
}

void parseBareJson(benchmark::State& state) {
    const std::string text = twoMegabytesOfItems();
    for (auto _ : state) benchmark::DoNotOptimize(boost::json::parse(text));
}
BENCHMARK(parseBareJson);

void readJsonRecords(benchmark::State& state) {
    const std::string text = twoMegabytesOfItems();
    for (auto _ : state) benchmark::DoNotOptimize(fromJsonText<std::vector<Ref<SampleItem>>>(text));
}
BENCHMARK(readJsonRecords);

const Figure figure("json_ratio", [] { return ratioOfNanosecondsPerItem("readJsonRecords", "parseBareJson"); });

} // namespace
} // namespace tidelark
