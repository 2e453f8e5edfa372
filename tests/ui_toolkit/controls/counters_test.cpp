/*
 * Checks the numbers and texts that players read: a currency counter with flying coins, a label
 * that counts up, abbreviated numbers in several languages, and lines of balanced length. The
 * counter tests start an update, interrupt it with another and then follow currentValue and
 * remainingClones frame by frame. The language tests change the current culture, which is shared,
 * so the fixture puts English back after each test.
 */
#include "engine/strings/culture.h"
#include "tests/engine/ui/ui_test.h"
#include "ui_toolkit/controls/currency/currency_update_manager.h"
#include "ui_toolkit/controls/numbers/numeric_label_formatter.h"
#include "ui_toolkit/controls/numbers/text_relays.h"
#include "ui_toolkit/controls/numbers/tween_glyph_numerical_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace tidelark {
namespace {

class CountersTest : public UiTest {
protected:
    // Runs even when a test fails halfway, so a language set there does not leak into the next
    // one.
    ~CountersTest() override { Culture::setCurrent(*Culture::find("en")); }

    // The counter starts at 100, the value from which the tests reckon their coins.
    Handle<CurrencyUpdateManager> showCounter() {
        return show("{use: kit/counter, with: {value: 100}}")->getComponent<CurrencyUpdateManager>();
    }
    std::string shown() const { return get<Label>("Value")->text(); }
};

TEST_F(CountersTest, ALaterUpdateCancelsTheWaitAndEndsWhenEveryCoinHasLanded) {
    const auto counter = showCounter();
    const int children = counter->node()->childCount();
    const auto first = counter->UpdateCurrencyValue(110, true, true);
    EXPECT_EQ(counter->remainingClones, 10);
    const auto second = counter->UpdateCurrencyValue(1000, true, true);
    // The first update sends 10 coins for a rise of 10. The second adds just 50 for a much larger
    // rise, so the number is capped, and the coins of the cancelled update are still counted.
    EXPECT_EQ(counter->remainingClones, 60);
    EXPECT_TRUE(first.isCancelled());

    runSeconds(0.3);
    // Hiding the counter in mid-flight must not strand its coins or leave the second update
    // waiting for ever.
    counter->node()->hide();
    runFrames();
    counter->node()->show();
    await(second);
    runSeconds(1);
    EXPECT_EQ(shown(), "1,000");
    EXPECT_EQ(counter->remainingClones, 0);
    // No clone is left behind under the counter.
    EXPECT_EQ(counter->node()->childCount(), children);
}

TEST_F(CountersTest, CoinsStillFlyingCountNoFurtherThanAValueSetAtOnce) {
    // The header sets the wallet at once while a fly-in's coins are still on their way, higher or lower.
    for (const float setTo : {140.0f, 120.0f}) {
        const auto counter = showCounter();
        const auto flight = counter->UpdateCurrencyValue(140, true, true);
        runSeconds(0.2);
        counter->UpdateCurrencyValue(setTo, false, false).done();
        // Measured from the jump onwards, since the coins that landed before it may have raised
        // the value already.
        float highest = counter->currentValue;
        // The limit of 120 frames turns a coin that never lands into a failed check instead of an
        // endless loop.
        for (int frame = 0; frame < 120 && counter->remainingClones > 0; ++frame) {
            runFrames();
            highest = std::max(highest, counter->currentValue);
        }
        EXPECT_EQ(counter->remainingClones, 0) << setTo;
        // With a jump to 120, coins of the flight to 140 are still landing, and none of them may
        // lift the value past 120.
        EXPECT_LE(highest, setTo) << setTo;
        EXPECT_EQ(shown(), fmt::format("{}", setTo)) << setTo;
        EXPECT_TRUE(flight.isCancelled()) << setTo;
        // The next round makes another counter with a label of the same name, so this one has to
        // go first.
        counter->node()->destroy();
        runFrames();
    }
}

TEST_F(CountersTest, ASpendWhileCoinsFlyHoldsAboveItUntilTheLastCoinLands) {
    // The header counts to the wallet without coins when a spend comes during a fly-in; how many coins still fly
    // must not change how the label comes down.
    for (const int coins : {2, 3, 40}) {
        const auto counter = showCounter();
        // A rise of one sends one coin, so this makes a flight of exactly that many.
        const auto flight = counter->UpdateCurrencyValue(100.0f + float(coins), true, true);
        runSeconds(0.2);
        counter->UpdateCurrencyValue(90, true, false).done();
        float lowestWhileFlying = counter->currentValue;
        for (int frame = 0; frame < 120 && counter->remainingClones > 0; ++frame) {
            // Sampled before the frame is run, unlike in the test above. The value after the frame
            // in which the last coin lands is thus left out, and that is the one allowed to be 90.
            lowestWhileFlying = std::min(lowestWhileFlying, counter->currentValue);
            runFrames();
        }
        EXPECT_EQ(counter->remainingClones, 0) << coins;
        EXPECT_GT(lowestWhileFlying, 90) << coins;
        // Read straight after the loop: the label must be down at 90 as soon as no coin is flying.
        EXPECT_EQ(shown(), "90") << coins;
        EXPECT_TRUE(flight.isCancelled()) << coins;
        counter->node()->destroy();
        runFrames();
    }
}

TEST_F(CountersTest, AJumpEndsARunningCount) {
    const auto counter = showCounter();
    counter->UpdateCurrencyValue(500, true, false).done();
    runSeconds(0.2);
    counter->UpdateCurrencyValue(80, false, true).done();
    // Enough time for the count towards 500 to overwrite the 80, had the jump not ended it.
    runSeconds(2);
    EXPECT_EQ(shown(), "80");
}

TEST_F(CountersTest, ALabelCountsOnFromWhatItWroteInAnyLanguage) {
    const auto counter =
        show("{name: Value, Label: , TweenGlyphNumericalValue: }")->getComponent<TweenGlyphNumericalValue>();
    counter->TargetValue = 1250;
    for (const char* language : {"en", "de", "fr", "uk"}) {
        Culture::setCurrent(*Culture::find(language));
        counter->setValue(1250);
        const std::string written = shown();
        // The count starts from the number read back out of the label. The target is that same
        // number, so the text stays as it was unless the grouping marks of the language are
        // misread.
        counter->OnTweenValue();
        runFrames(2);
        EXPECT_EQ(shown(), written) << language;
    }
    get<Label>("Value")->setText("none");
    // A text that holds no number starts the count from the bottom: one frame later the label
    // reads 1 and not 1,250.
    counter->OnTweenValue();
    runFrames();
    EXPECT_EQ(shown(), "1");
}

TEST_F(CountersTest, AbbreviatesByTheBandBeforeRoundingAsTheLanguageWrites) {
    const auto formatter =
        show("{name: Value, Label: , NumericLabelFormatter: }")->getComponent<NumericLabelFormatter>();
    // The band is chosen from the unrounded value. 999999 is below a million, so it stays in
    // thousands, and 999.999 then rounds to "1,000.0K". 9999 is written in full, while 10000 is
    // shortened. Ukrainian uses a decimal comma and no-break spaces.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"en", 12.9f, "13"},
        {"en", 9999, "9,999"},
        {"en", 10000, "10.0K"},
        {"en", 999999, "1,000.0K"},
        {"en", 1234567, "1.2M"},
        {"en", 2.5e9f, "2.5B"},
        {"uk", 1000, "1\u00A0000"},
        {"uk", 50000, "50,0\u00A0тис."},
        {"uk", 1234567, "1,2\u00A0млн"},
        {"uk", 2.5e9f, "2,5\u00A0млрд"},
    };
    for (const auto& [language, value, text] : cases) {
        Culture::setCurrent(*Culture::find(language));
        formatter->UpdateValue(value);
        EXPECT_EQ(shown(), text) << language;
    }
}

TEST_F(CountersTest, ANewLanguageWritesTheLastNumberAgainAndLeavesAnUnwrittenLabel) {
    const auto formatter =
        show("{name: Value, Label: {text: x}, NumericLabelFormatter: }")->getComponent<NumericLabelFormatter>();
    // Nothing has been written yet, so there is no number to repeat and the label keeps its own
    // text.
    formatter->localizeText();
    EXPECT_EQ(shown(), "x");
    formatter->UpdateValue(5000);
    Culture::setCurrent(*Culture::find("uk"));
    formatter->localizeText();
    EXPECT_EQ(shown(), "5\u00A0000");
}

TEST(BalanceLines, BreaksAfterTheBlanksNearestToEqualSharesCountingCharacters) {
    // The text has 41 characters, so half is about 20; the blank after the b's is nearer to that
    // than the ones on either side.
    EXPECT_EQ(balanceLines("aaaaaaaaaa bbbbbbbb cccccccccc dddddddddd", 2),
              "aaaaaaaaaa bbbbbbbb \ncccccccccc dddddddddd");
    // Twenty characters put the half at 10, right behind the second blank.
    EXPECT_EQ(balanceLines("риба риба aaaa bbbbb", 2), "риба риба \naaaa bbbbb");
    // The blank after a share where it is nearer: with only those before, "ici." went on a fourth line.
    EXPECT_EQ(balanceLines("Continuez à pêcher pour trouver un sac à placer ici.", 3),
              "Continuez à pêcher \npour trouver un \nsac à placer ici.");
    // One blank allows one break, so fewer lines come back than were asked for.
    EXPECT_EQ(balanceLines("one two", 3), "one \ntwo");
}

TEST_F(CountersTest, ABalancedTextTakesNoMoreLinesThanItWrapsInto) {
    // Goes between single quotes in the YAML below, so it must not contain one itself.
    const std::string text =
        "Continuez à pêcher pour trouver un sac à placer ici. Wide WWWWWWWW mmmmmmmmm iiiiiiiiiiiiii.";
    for (const int width : {260, 300, 448, 520, 700}) {
        const auto column =
            show(fmt::format("{{size: [{}, 400], children: [{{name: Natural, use: kit/body, anchor: fill, "
                             "with: {{text: '{}'}}}}, {{name: Even, use: kit/body, anchor: fill, "
                             "with: {{text: '{}', balanced: true}}}}]}}",
                             width, text, text));
        const int natural = get<Label>("Natural")->layout().lineCount;
        // Text that fits on one line would make the comparison below hold without testing
        // anything.
        EXPECT_GT(natural, 1) << width;
        EXPECT_EQ(get<Label>("Even")->layout().lineCount, natural) << width;
        // The labels are looked up by name, so those of this width must be gone before the next
        // pair is made.
        column->destroy();
        runFrames();
    }
}

} // namespace
} // namespace tidelark
