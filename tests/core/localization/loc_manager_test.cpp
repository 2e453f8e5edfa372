/*
 * Runs the localization manager inside a real start-up with two languages. Texts come from
 * built-in tables, from tables applied at run time and from files persisted per language, and the
 * tests switch between them through setLanguage. Because the chosen language is also stored as a
 * preference, several tests switch back to English at the end.
 */
#include "core/events/event_bus.h"
#include "core/events/event_hub.h"
#include "core/localization/current_words.h"
#include "core/localization/loc_manager.h"
#include "core/startup/startup_initializer_manager.h"
#include "engine/content/resources.h"
#include "tests/core/core_test.h"

namespace tidelark {
namespace {

struct TwoLanguages : LocManager {
    const std::vector<Language>& supportedLanguages() const override {
        static const std::vector<Language> languages{{"en", "en"}, {"de", "de"}};
        return languages;
    }
};

struct AssetManager : Component {
    // Gives the start-up an initializer whose work ends at once.
    void onCreate() override { StartupInitializerManager::instance()->addInitializer(this, &AssetManager::load); }
    void load() {}
};

struct Caption : Component, ILocalization {
    std::string text;
    // The first value contains a placeholder of its own, to show that inserted text is not
    // expanded again. The second has the name of a text in the table, and the table's word wins.
    void localizeText() override { text = translate("shop.offer", {{"amount", "{amount}!"}, {"coins", "ignored"}}); }
};

struct LocalizationTest : CoreTest {
    void addManagers() override {
        StartupManager::instance()->addSceneObject<TwoLanguages>();
        StartupManager::instance()->addSceneObject<AssetManager>();
    }
    static Ref<LocFileData> table(int64_t version, const std::string& offer) {
        return makeRef<LocFileData>(LocFileData::Texts{{"base.coins", "Münzen"}, {"shop.offer", offer}}, version);
    }
};

TEST_F(LocalizationTest, AStartUpWithoutAWindowEndsWithBothBusesAndTheTextsAtWork) {
    struct Notice : Quillon::EventBase {};
    struct Change : EventHubEvent {};
    runFrames();
    ASSERT_TRUE(StartupManager::loadingComplete());

    std::string heard;
    const auto listener = Node::create("Listener")->addComponent<Caption>();
    const auto channel = eventHub().registerPublisher<Change>(listener);
    eventHub().subscribe<Change>(listener, [&] { heard += translate("common.ok"); });
    eventBus().Subscribe<Notice>(listener, [&] { heard += "At once, then "; });
    runFrames();
    // The hub event is published first but waits for a frame, whereas the bus event is handled
    // inside Publish. That is why its words come first in the result.
    channel.publishEvent().done();
    eventBus().Publish(Notice());
    runFrames();
    EXPECT_EQ(heard, "At once, then OK");
}

TEST_F(LocalizationTest, AServerTableIsKeptRedrawsHiddenLabelsAndFillsPlaceholdersOnce) {
    const auto loc = LocManager::instance();
    const auto caption = Node::create("Caption")->addComponent<Caption>();
    caption->node()->hide();
    loc->setLanguage("de");
    loc->applyCurrentUpdatedLocData(table(5, "<em>{amount}</em><br>{coins} {other}"));
    // Three rules meet here: em becomes b and br a line break, {coins} is filled from base.coins,
    // and {other}, which nobody supplies, stays as written. The caption was hidden all along and
    // was still redrawn.
    EXPECT_EQ(caption->text, "<b>{amount}!</b>\nMünzen {other}");
    EXPECT_EQ(loc->localizeNumber(1'200'000), "1.200.000");

    loc->setLanguage("tlh");
    // An unsupported language falls back to English, and the fallback is what gets stored.
    EXPECT_EQ(preferences().getString("user.language"), "en");
    loc->setLanguage("de");
    loc->applyCurrentUpdatedLocData(table(5, "the same version"));
    // The table from before the language switches is in use again, and the second one with version
    // 5 was ignored. Without replacements the text begins with <b>{amount}</b> and a line break, 3
    // + 8 + 4 + 1 = 16 characters, so the word starts at 16.
    EXPECT_EQ(translate("shop.offer").find("Münzen"), 16u);
    EXPECT_EQ(translate("no.such-key"), "no.such-key");
    loc->setLanguage("en");
}

TEST_F(LocalizationTest, WordsBuiltInOneLanguageAreBuiltAgainInTheNext) {
    const auto loc = LocManager::instance();
    loc->setLanguage("en");
    std::optional<Replacements> words;
    std::string stamp;
    int builds = 0;
    const auto build = [&] {
        ++builds;
        return Replacements{{"language", loc->currentLanguage()}};
    };
    EXPECT_EQ(currentWords(words, stamp, build)[0].value, "en");
    // Same language and words already built, so the builder is not called again.
    currentWords(words, stamp, build);
    EXPECT_EQ(builds, 1);

    loc->setLanguage("de");
    EXPECT_EQ(currentWords(words, stamp, build)[0].value, "de");
    EXPECT_EQ(builds, 2);

    // Words that fail to build are not kept as the new language's.
    loc->setLanguage("en");
    EXPECT_ANY_THROW(currentWords(words, stamp, [&]() -> Replacements { throw std::runtime_error("no words"); }));
    EXPECT_EQ(currentWords(words, stamp, build)[0].value, "en");
    // The throwing builder does not count, so the step from 2 to 3 is the retry: the failed
    // attempt left neither the German words nor an empty set to be taken for current.
    EXPECT_EQ(builds, 3);
}

TEST_F(LocalizationTest, ADamagedPersistedTableGivesWayToTheBuiltInOne) {
    const auto file = LocManager::persistedFolder() / "en.lang";
    // The text breaks off inside an object, so it cannot be parsed.
    writeFileAtomically(file, R"({"locData": {"common.ok")");
    LocManager::instance()->setLanguage("en");
    EXPECT_EQ(translate("common.ok"), "OK");
    // The damaged file is replaced as well, so what is on disk is a complete table again.
    EXPECT_TRUE(readFile(file).ends_with(R"("hashCode":0})"));
}

TEST_F(LocalizationTest, TextsBeforeTheManagerComeFromTheChosenLanguagesBuiltInTable) {
    const std::vector<LocManager::Language> languages{{"en", "en"}, {"de", "de"}};
    LocManager::instance()->setLanguage("de");
    // Reads back the choice that setLanguage stored. This call and builtInText are static and work
    // without an instance; a language without a table, like a key without a text, yields the key
    // itself.
    EXPECT_EQ(LocManager::chosenLanguage(languages), "de");
    EXPECT_EQ(LocManager::builtInText("de", "system.poor-connection"), "Langsame Verbindung…");
    EXPECT_EQ(LocManager::builtInText("tlh", "common.ok"), "common.ok");
    EXPECT_EQ(LocManager::builtInText("de", "no.such-key"), "no.such-key");
    LocManager::instance()->setLanguage("en");
}

TEST_F(LocalizationTest, InlineTranslationsFallBackToEnglishAndThenToTheText) {
    const auto loc = LocManager::instance();
    EXPECT_EQ(loc->getStringFromJson(R"( {"fr": "Salut", "en": "Hello"})"), "Hello");
    // Without an English entry the whole text comes back unchanged, JSON included, rather than
    // another language's translation; broken JSON is treated the same way.
    for (const char* text : {R"({"fr": "Salut"})", "{broken", "plain"}) EXPECT_EQ(loc->getStringFromJson(text), text);
}

} // namespace
} // namespace tidelark
