/*
 * Checks what text components show at chosen moments. Durations are tested as a table of calls and
 * expected strings; the character effects, the ticker and the counter run in simulated time and
 * are read in mid-course as well as at the end.
 */
#include "core/time/time_util.h"
#include "engine/text/label.h"
#include "tests/ui_toolkit/wired_test.h"
#include "ui_toolkit/text/bel_do_glyph_character_effects.h"
#include "ui_toolkit/text/marque_text.h"
#include "ui_toolkit/text/text_counter.h"
#include "ui_toolkit/text/time_util_formatter.h"

namespace tidelark {
namespace {

using ToolkitTextTest = WiredTest;

// With no table loaded, a text is its key.
TEST_F(ToolkitTextTest, DurationsChooseTheirUnit) {
    using Formatter = TimeUtilFormatter;
    const auto hours = Duration::fromHours;
    // The values sit beside a change of unit or of plural: 49 hours are two days and one hour,
    // hence "days" with "hour", while 245 hours are over ten days and the hours are dropped. A
    // negative duration shows as zero unless the second argument is false. 59.6 seconds round up
    // to 60 without turning into a minute, and 13 days still count as one week.
    const std::vector<std::pair<std::string, std::string>> cases{
        {Formatter::timeRemainingFormat(hours(245)), "common.time.days"},
        {Formatter::timeRemainingFormat(hours(49)), "common.time.days, common.time.hour"},
        {Formatter::timeRemainingFormatDaysWithHours(hours(25)), "common.time.day common.time.hour"},
        {Formatter::timeRemainingFormatDaysWithHours(hours(50)), "common.time.days common.time.hours"},
        {Formatter::timeRemainingFormat(hours(24) - Duration::fromSeconds(1)), "23:59:59"},
        {Formatter::timeRemainingFormat(Duration::fromMinutes(-5)), "00:00:00"},
        {Formatter::timeRemainingFormat(Duration::fromMinutes(-5), false), "00:-05:00"},
        {Formatter::timeRemainingFormatSS(Duration::fromSeconds(59.6)), ":60"},
        {Formatter::timeElapsedFormat(Duration::fromSeconds(119)), "common.time.now"},
        {Formatter::timeElapsedFormat(hours(1.5)), "common.time.hr-ago"},
        {Formatter::timeElapsedFormat(hours(13 * 24)), "common.time.week-ago"},
        {Formatter::timeElapsedFormatFriends(hours(47)), "social.friends.yesterday"},
        {Formatter::timeElapsedFormatFriends(hours(48)), "common.time.day-ago-plural"},
        {FormatUtil::GetFormattedTime(hours(26) + Duration::fromMinutes(3)), "1d 02h 03m"},
        {FormatUtil::GetFormattedTimeNoLetters(Duration::fromSeconds(307)), "05:07"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // The date 365 days ahead has the same day and month unless a leap day lies between, so a
    // comparison that ignored the year would fail here.
    EXPECT_FALSE(Formatter::isToday(TimeUtil::now() + Duration::fromDays(365)));
}

TEST_F(ToolkitTextTest, CharactersRippleInOneStepApartAndABlankTakesNone) {
    const auto effects = make<BelDoGlyphCharacterEffects>(R"(
size: [600, 100]
Label: ab cd
BelDoGlyphCharacterEffects:
  glyphLabel: root
  fadeONParameters: {active: true, duration: 0.05}
  offsetONParameters: {active: true, offset: [10, 0]}
  effectONBeginEvents: {onFadeBegin: note(x)}
  events: {OnONTweenComplete: note(done)})");
    const auto label = effects->glyphLabel;
    effects->TweenOn();
    // No frame has run yet, so TweenOn itself must put the characters in their starting pose.
    EXPECT_EQ(label->pose(0).offset.x, -20);
    runSeconds(0.28);
    // The three notes belong to a, b and c; the blank at index 2 raises none and holds nobody up.
    // By now c, at index 3, has finished its fade of 0.05 seconds, and d, at index 4, has not
    // begun.
    EXPECT_EQ(takeNotes(), "xxx");
    EXPECT_EQ(label->pose(3).color->a, 1);
    EXPECT_EQ(label->pose(4).color->a, 0);

    // The text shrinks while d is still waiting for its turn. The effect must cope with characters
    // that are gone and still complete, without another fade beginning.
    label->setText("a");
    runSeconds(1);
    EXPECT_EQ(takeNotes(), "done");
}

TEST_F(ToolkitTextTest, ATickerGoesOnAfterItWasHiddenInMidMessageOrBetweenTwo) {
    const auto ticker = make<MarqueText>(R"(
size: [100, 50]
ScrollView: {content: Line, direction: Vertical}
MarqueText: {messageScrollRect: root, marqueTextField: Line, scrollSpeed: 200, startDelaySeconds: 0.5,
             refreshDelaySeconds: 0.5, messages: [{body: Pike}, {body: Perch}]}
children: [{name: Line, anchor: left, size: [100, 50], Label: }])");
    // Hides the whole ticker for a moment and shows it again, which must not make it lose its
    // place.
    const auto blink = [&] {
        root->hide();
        runFrames();
        root->show();
    };
    runSeconds(1);
    EXPECT_EQ(ticker->marqueTextField->text(), "Pike");
    // This blink comes while Pike is on its way. The one after it comes when the index has already
    // moved on to the second message, and Perch must still appear.
    blink();
    runSeconds(0.7);
    EXPECT_EQ(ticker->getCurrentMessageIndex(), 1);
    blink();
    runSeconds(0.7);
    EXPECT_EQ(ticker->marqueTextField->text(), "Perch");
}

TEST_F(ToolkitTextTest, ACounterRisesOnlyToItsFirstAmount) {
    const auto counter = make<TextCounter>("Label:\nTextCounter: {field: root}");
    counter->setPrefix("+").setAmount(1000);
    runSeconds(0.5);
    // The text here has the form "+500": stoi accepts the leading plus, and below 1,000 there is
    // no comma to cut the number short.
    EXPECT_NEAR(std::stoi(counter->field->text()), 500, 20);
    runSeconds(0.6);
    EXPECT_EQ(counter->field->text(), "+1,000");
    // A later amount is not counted towards; it is shown within a few frames.
    counter->setAmount(7);
    runFrames();
    EXPECT_EQ(counter->field->text(), "+7");
}

} // namespace
} // namespace tidelark
