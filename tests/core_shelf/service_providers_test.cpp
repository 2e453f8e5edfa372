/*
 * Checks how one current implementation is kept per service, how providers fill that place with a
 * default, and how implementations hear of a change. The chime tests share a static holder and the
 * `told` string, so each begins with whatever the one before left in the holder. The bell test has
 * a service to itself, and the last test takes a dictionary through its two lists.
 */
#include "core_shelf/service_providers.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

namespace tidelark {

struct Chime {
    virtual ~Chime() = default;
};

/// Notes what it is told in `told`.
struct ToldChime : Asset, Chime, Tarsel::IServiceImplementation {
    // Stays null in the defaults that a provider makes, so those come and go without a note.
    std::string* told = nullptr;
    std::function<void(const Ref<Chime>&)> makeCurrent;

    void SetSelfAsImplementation() override { makeCurrent(this); }
    void OnSetAsImplementation(Object* previous) override {
        // The cast from Object to Asset is unchecked, so whatever the Chime holder had before must
        // derive from Asset, as the chimes here do.
        if (told) *told += name + " set after " + (previous ? static_cast<Asset*>(previous)->name : "none") + "; ";
    }
    void OnRemovedAsImplementation() override {
        if (told) *told += name + " removed; ";
    }
};

struct QuietChime : ToldChime {};
struct LoudChime : ToldChime {};
struct PlainChime : Asset, Chime {};

struct Bell {
    virtual ~Bell() = default;
};
struct QuietBell : Asset, Bell {};

namespace {

using testing::Contains;
using testing::HasSubstr;
using Chimes = Tarsel::ServiceImplementationHolder<Chime>;
using QuietChimes = Tarsel::ServiceProvider<Chime, QuietChime>;
using LoudChimes = Tarsel::ServiceProvider<Chime, LoudChime>;

// The holder keeps its implementations for the whole run, so what they are told outlives each test.
std::string told;

Ref<ToldChime> chime(const char* name) {
    auto made = makeRef<ToldChime>();
    made->name = name;
    made->told = &told;
    made->makeCurrent = [](const Ref<Chime>& self) { Chimes::SetImplementation(self); };
    return made;
}

TEST(ServiceProviders, TheFirstProviderMakesTheDefaultAndASecondOneOnlyWarns) {
    std::vector<std::string> lines;
    const LogListener listener{[&](LogLevel, std::string_view line) { lines.emplace_back(line); }};
    // Needs a holder that is still empty: the quiet provider then makes its default, and the loud
    // one gets that same object and has no default of its own.
    const auto current = QuietChimes::Implementation();
    EXPECT_TRUE(is<QuietChime>(current));
    EXPECT_EQ(LoudChimes::Implementation(), current);
    EXPECT_FALSE(LoudChimes::DefaultImplementation());
    EXPECT_THAT(lines, Contains("ServiceProvider - Duplicate initialization of the service Chime!"));

    told.clear();
    // Takes the default's place, so the two resets below differ: the loud provider has nothing to
    // put back, the quiet one has `current`.
    Chimes::SetImplementation(chime("other"));
    LoudChimes::ResetImplementation();
    EXPECT_TRUE(is<ToldChime>(Chimes::Implementation())) << "A provider without a default resets nothing";
    QuietChimes::ResetImplementation();
    EXPECT_EQ(Chimes::Implementation(), current);
}

TEST(ServiceProviders, TellsTheLeavingImplementationBeforeTheNewOne) {
    told.clear();
    const auto a = chime("a"), b = chime("b");
    Chimes::SetImplementation(a);
    told.clear();
    Chimes::SetImplementation(a);
    Chimes::SetImplementation({});
    EXPECT_EQ(told, "") << "Setting the current one, or nothing, tells nobody";
    Chimes::SetImplementation(b);
    EXPECT_EQ(told, "a removed; b set after a; ");
}

TEST(ServiceProviders, ARegistererAsksOnlyImplementationsInTheirOrder) {
    told.clear();
    Tarsel::ServiceImplementationsContainer container;
    container.services = {chime("first"), makeRef<PlainChime>(), chime("last")};
    container.RegisterServices();
    EXPECT_THAT(told, HasSubstr("first set after"));
    // Only the end is compared, since the start depends on what the holder had before. Right after
    // the previous test it is "b removed; first set after b; ".
    EXPECT_THAT(told, testing::EndsWith("first removed; last set after first; "));

    container.OnValidate();
    EXPECT_FALSE(container.services[1]);
    EXPECT_TRUE(container.services[0] && container.services[2]);
}

TEST(ServiceProviders, InTheEditorTheDebuggerListsEachServiceAndGoesBackToTheDefault) {
    const Runtime runtime;
    Tarsel::EngineThreadDispatcher::Initialize();
    Tarsel::AuthoringEditor::running = true;
    // The default is made during this call, so the flag must be on here. It is global and goes off
    // again before an assertion can end the test.
    const auto made = Tarsel::ServiceProvider<Bell, QuietBell>::Implementation();
    Tarsel::AuthoringEditor::running = false;

    auto* debugger = Tarsel::ServicesDebugger::Instance();
    ASSERT_TRUE(debugger);
    ASSERT_EQ(debugger->services.size(), 1);
    const auto& entry = *debugger->services[0];
    EXPECT_EQ(entry.name, "Bell");
    EXPECT_EQ(entry.defaultImplementation, Ref<Object>(as<Object>(made)));

    const auto other = makeRef<QuietBell>();
    Tarsel::ServiceImplementationHolder<Bell>::SetImplementation(other);
    EXPECT_EQ(entry.implementation, Ref<Object>(other));
    // Works like a button: OnValidate() puts the default back, then clears the flag.
    debugger->services[0]->setToDefault = true;
    debugger->OnValidate();
    EXPECT_EQ(Tarsel::ServiceImplementationHolder<Bell>::Implementation(), made);
    EXPECT_FALSE(entry.setToDefault);
}

TEST(SerializableDictionary, ComesBackFromItsTwoListsAndSurvivesDamagedOnes) {
    Tarsel::SerializableDictionary<std::string, int> stored;
    stored["b"] = 2;
    stored["a"] = 1;
    stored.OnBeforeSerialize();
    EXPECT_EQ(stored.keys, (std::vector<std::string>{"b", "a"}));

    struct Case {
        std::vector<std::string> keys;
        std::vector<int> values;
        std::vector<std::pair<std::string, int>> read;
    };
    const Case cases[] = {
        {stored.keys, stored.values, {{"b", 2}, {"a", 1}}},
        {{}, {1}, {}},
        {{"a", "b", "c"}, {1}, {{"a", 1}}},
        {{"a", "a"}, {1, 2}, {{"a", 1}}},
    };
    // Pairs are read only as far as both lists reach, so three keys with one value give one entry.
    // A repeated key keeps its first value, 1 and not 2.
    for (const auto& [keys, values, read] : cases) {
        Tarsel::SerializableDictionary<std::string, int> loaded;
        // Has to be gone after loading, which replaces the content and does not add to it.
        loaded["stale"] = 0;
        loaded.keys = keys;
        loaded.values = values;
        loaded.OnAfterDeserialize();
        EXPECT_EQ((std::vector<std::pair<std::string, int>>(loaded.begin(), loaded.end())), read) << keys.size();
    }
}

} // namespace
} // namespace tidelark
