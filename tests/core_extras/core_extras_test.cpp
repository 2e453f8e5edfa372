/*
 * Checks the text that the JSON writer and the percent formatter produce, and which subscribers an
 * event dispatcher calls. The first two are tables of values and expected text; the dispatcher
 * test collects one letter per call, so a single string shows both who was called and in what
 * order.
 */
#include "core_extras/event_dispatcher.h"
#include "core_extras/json_writer.h"
#include "core_extras/percent_text.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace tidelark::Tarsel {
namespace {

TEST(JsonWriter, WritesPureAsciiAndNumbersThatReadBack) {
    const std::map<std::string, std::vector<std::optional<double>>> nested{{"a", {1, 2.5, {}}}, {"b", {}}};
    const std::pair<std::string, const char*> cases[] = {
        {Json::Serialize(nested), R"({"a":[1,2.5,null],"b":[]})"},
        {Json::Serialize("\"\\\n\v/é😀"), R"("\"\\\n\u000b/\u00e9\ud83d\ude00")"},
        {Json::Serialize(0.1), "0.1"},
        {Json::Serialize(0.1 + 0.2), "0.30000000000000004"},
        {Json::Serialize(0.1f), "0.1"},
        {Json::Serialize(1e5), "100000"},
        {Json::Serialize(1e15), "1E+15"},
        {Json::Serialize(1e-5), "1E-05"}};
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(PercentText, WritesTheSignAsTheLanguageDoes) {
    // The space before the sign is a no-break space, and Ukrainian has none. 1.25 with one decimal
    // gives 1,3, so a half is rounded up.
    const std::tuple<const char*, FormatArgument, const char*, std::string> cases[] = {
        {"en", 38, "", "38%"},
        {"en", 37.5f, "", "37.5%"},
        {"en", 2.5f, "F1", "2.5%"},
        {"de", 38, "", "38\u00A0%"},
        {"de", 1.25, "N1", "1,3\u00A0%"},
        {"uk", 0, "N1", "0,0%"},
        {"fr", 1234.5, "N1", "1\u00A0234,5\u00A0%"}};
    for (const auto& [language, percent, format, expected] : cases) {
        Culture::setCurrent(*Culture::find(language));
        EXPECT_EQ(percentText(percent, format), expected) << language << " " << format;
    }
    // The culture outlives the test, so later ones would inherit the last language.
    Culture::setCurrent(*Culture::find("en"));
}

TEST(EventDispatcher, CallsThoseSubscribedWhenThePublishBegan) {
    EventDispatcher<char, int> dispatcher;
    std::string heard;
    const auto note = [&](char who) { return [&heard, who](char, int) { heard += who; }; };
    // Only the addresses matter: they tell the owners apart.
    const int global = 0, first = 0, second = 0;
    dispatcher.AddSubscriber('a', note('x'), &global);
    dispatcher.AddSubscriber(note('g'), &global);
    // This owner already listens to all events through g, so y is never heard, and neither is its
    // earlier x.
    dispatcher.AddSubscriber(note('y'), &global);
    dispatcher.AddSubscriber(
        'a',
        [&](char, int) {
            dispatcher.RemoveSubscriber(&second);
            throw Exception("the others still run");
        },
        &first);
    dispatcher.AddSubscriber('a', note('s'), &second);

    for (const char event : {'a', 'a', 'b'}) dispatcher.Publish(event, 0);
    // The first publish still calls s, removed while it runs, and then g. The other two reach only
    // g, and the exception stops nobody.
    EXPECT_EQ(heard, "sggg");
}

} // namespace
} // namespace tidelark::Tarsel
