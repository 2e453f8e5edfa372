/*
 * Looks up types, fields, methods and events by name and uses them on live components. What can be
 * found is what the DESCRIBE block lists, so the tests work on a small component described here. A
 * failed lookup does not throw; it returns an empty result or false and writes to the log, which
 * the fixture collects line by line.
 */
#include "core_shelf/reflection_helper.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

namespace tidelark {

namespace Tackle {
// Sits in a namespace of its own so that its full name differs from its short one. The methods
// differ in what they take, which the calls and event handlers below rely on.
struct Float : Component {
    int depth = 3;
    std::string heard;
    Event<int> onDipped;

    void Sink(int by) { depth += by; }
    void Reset() { depth = 0; }
    void Hear(int value) { heard += std::to_string(value); }
};
} // namespace Tackle

// The field heard is left out, so the tests read it directly and not by name.
DESCRIBE(Tackle::Float, Component) {
    FIELDS(depth, onDipped);
    METHODS(Sink, Reset, Hear);
}

namespace {

using Tarsel::ReflectedArgument;
using Tarsel::ReflectionHelper;
using testing::ElementsAre;
using testing::HasSubstr;

class ReflectionTest : public EngineTest {
protected:
    // Must stand before the listener, which writes to it for as long as it exists.
    std::vector<std::string> lines;
    LogListener listener{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
    Handle<Tackle::Float> bobber = Node::create("bobber")->addComponent<Tackle::Float>();
};

TEST_F(ReflectionTest, FindsTypesByTheirFullNameOrTheirNameAlone) {
    const Type& described = typeOf<Tackle::Float>();
    EXPECT_EQ(ReflectionHelper::FindType("Tackle::Float"), &described);
    // A short name is matched only when the flag asks for it.
    EXPECT_EQ(ReflectionHelper::FindType("Float"), nullptr);
    EXPECT_EQ(ReflectionHelper::FindType("Float", true), &described);
    EXPECT_THAT(ReflectionHelper::FindAllTypes("Float", true), ElementsAre(&described));
    EXPECT_TRUE(ReflectionHelper::FindAllTypes("Float", false).empty());

    // The failed search for the short name above may have left a line.
    lines.clear();
    for (int call = 0; call < 2; ++call) EXPECT_EQ(ReflectionHelper::FindType("Tackle::Hook", true), nullptr);
    // A repeated failure is reported again and not just the first time.
    EXPECT_THAT(lines, ElementsAre("Reflection: Failed to find type Tackle::Hook",
                                   "Reflection: Failed to find type Tackle::Hook"));
}

TEST_F(ReflectionTest, ReadsFieldsAndCallsMethodsByName) {
    const auto depth = ReflectionHelper::GetProperty("Tackle::Float", "depth", bobber.get());
    // as gives nothing for another type, so this must hold before the value is read.
    ASSERT_TRUE(depth.as<int>());
    EXPECT_EQ(*depth.as<int>(), 3);

    const int by = 4;
    const ReflectedArgument argument = ReflectedArgument::of(by);
    EXPECT_TRUE(ReflectionHelper::Invoke("Tackle::Float", "Sink", bobber.get(), {&argument, 1}));
    EXPECT_EQ(bobber->depth, 7);
    EXPECT_TRUE(ReflectionHelper::Invoke("Tackle::Float", "Reset", bobber.get()));
    EXPECT_EQ(bobber->depth, 0);
}

TEST_F(ReflectionTest, AMissingNameGivesNothingAndOneMessage) {
    struct Case {
        std::function<bool()> call;
        const char* message;
    };
    // An object of the base type: it has no depth, so the read has to be refused and not tried on
    // the wrong object.
    Component plain;
    const int by = 1;
    const ReflectedArgument argument = ReflectedArgument::of(by);
    // Covers an unknown field, a missing object, one of the wrong type, an unknown method, a wrong
    // number of arguments and an unknown type.
    const Case cases[] = {
        {[&] { return bool(ReflectionHelper::GetProperty("Tackle::Float", "length", bobber.get())); },
         "Reflection: Failed to get property Tackle::Float.length: "},
        {[&] { return bool(ReflectionHelper::GetProperty("Tackle::Float", "depth", nullptr)); },
         "Reflection: Failed to get property Tackle::Float.depth: "},
        {[&] { return bool(ReflectionHelper::GetProperty("Tackle::Float", "depth", &plain)); },
         "Reflection: Failed to get property Tackle::Float.depth: "},
        {[&] { return ReflectionHelper::Invoke("Tackle::Float", "Reel", bobber.get()); },
         "Reflection: Failed to call Tackle::Float.Reel: "},
        {[&] { return ReflectionHelper::Invoke("Tackle::Float", "Reset", bobber.get(), {&argument, 1}); },
         "Reflection: Failed to call Tackle::Float.Reset: "},
        {[&] { return ReflectionHelper::Invoke("Tackle::Bait", "Reset", bobber.get()); },
         "Reflection: Failed to call Tackle::Bait.Reset: "},
    };
    for (const auto& [call, message] : cases) {
        lines.clear();
        EXPECT_FALSE(call()) << message;
        // Only the start is compared, because the reason that may follow the colon is not fixed
        // here. Exactly one line must match.
        EXPECT_EQ(std::ranges::count_if(lines, [&](const std::string& line) { return line.starts_with(message); }), 1)
            << message;
    }
}

TEST_F(ReflectionTest, AddsAndRemovesEventHandlersByName) {
    const auto listener = Node::create("listener")->addComponent<Tackle::Float>();
    const auto change = [&](bool add, const char* event, const char* method) {
        (add ? ReflectionHelper::AddEventHandler : ReflectionHelper::RemoveEventHandler)(
            "Tackle::Float", event, bobber.get(), "Tackle::Float", method, listener.get());
    };
    change(true, "onDipped", "Hear");
    // Reset takes no argument, yet it can handle an event that carries an int; the value is
    // dropped.
    change(true, "onDipped", "Reset");
    // Any value but 0 would do, so that the call to Reset shows.
    listener->depth = 5;
    bobber->onDipped(8);
    EXPECT_EQ(listener->heard, "8");
    EXPECT_EQ(listener->depth, 0);

    // Type, method and listener are enough to find the handler again; the caller keeps no
    // connection object.
    change(false, "onDipped", "Hear");
    bobber->onDipped(9);
    EXPECT_EQ(listener->heard, "8");

    lines.clear();
    // Three ways to fail: an event that does not exist, a field that is no event, and an unknown
    // method. Each leaves one line.
    change(true, "onSunk", "Hear");
    change(true, "depth", "Hear");
    change(false, "onDipped", "Drift");
    EXPECT_EQ(lines.size(), 3);
    for (const auto& line : lines) EXPECT_THAT(line, HasSubstr("Reflection: Failed to remove handler Tackle::Float."));
}

} // namespace
} // namespace tidelark
