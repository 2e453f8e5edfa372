/*
 * Checks the parsing and writing of instants, durations, periods and local times. Times are
 * counted in ticks of 100 nanoseconds from the start of 1970, and a time zone supplies the offset
 * when a text has none. Most tests are tables of a text and its expected canonical form.
 */
#include "engine/time/period.h"
#include "engine/time/time_zone.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

using TextPair = std::pair<const char*, const char*>;

TEST(Instant, WritesWhatItReadsInCanonicalForm) {
    // Trailing zeros of a fraction are dropped and digits beyond the seventh are cut, as a tick
    // holds no more. The offset of +02:30 moves 01:00 back into the previous year, and the last
    // case has a negative tick count with a fraction.
    const TextPair cases[] = {
        {"2024-02-29T23:59:59Z", "2024-02-29T23:59:59Z"},
        {"2024-03-01T12:30:05.250Z", "2024-03-01T12:30:05.25Z"},
        {"2024-03-01T12:30:05.123456789Z", "2024-03-01T12:30:05.1234567Z"},
        {"2024-01-01T01:00+02:30", "2023-12-31T22:30:00Z"},
        {"1969-12-31T23:59:59.9Z", "1969-12-31T23:59:59.9Z"},
    };
    for (const auto& [text, canonical] : cases) EXPECT_EQ(Instant::parse(text).value().toString(), canonical);
    EXPECT_EQ(Instant::min().toString(), "0001-01-01T00:00:00Z");
    EXPECT_EQ(Instant::max().toString(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(Instant::fromUnixMilliseconds(1'700'000'000'123).ticks, 17'000'000'001'230'000);
}

TEST(Instant, RefusesWhatIsNotOne) {
    for (const char* text :
         {"", "2023-02-29T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01T00:00:00", "2024-01-01T00:00:00Zx"})
        EXPECT_FALSE(Instant::parse(text)) << text;
    // The value in ticks would not fit 64 bits, so it must throw instead of wrapping round.
    EXPECT_THROW(Instant::fromUnixSeconds(INT64_MAX), InvalidArgument);
}

TEST(Duration, PartsKeepTheSign) {
    // Each part is cut towards zero, so 26 hours become -1 day and -2 hours, not -2 days and +22
    // hours.
    const Duration duration = Duration::parse("-26:03:04.5").value();
    EXPECT_EQ(std::tuple(duration.days(), duration.hours(), duration.minutes(), duration.seconds()),
              std::tuple(-1, -2, -3, -4));
    EXPECT_EQ(fmt::format("{}", duration), "-26:03:04.5");
}

TEST(Period, RoundTripsAndBecomesADurationWithoutMonths) {
    // Units are kept as written: PT90M does not turn into an hour and a half.
    for (const char* text : {"P0D", "P1Y2M3W4DT5H6M7.5S", "PT-0.25S", "PT90M"})
        EXPECT_EQ(Period::parse(text).value().toString(), text);
    // Among these are hours without the T, units out of order, a fraction of a day and a repeated
    // unit.
    for (const char* text : {"", "P", "PT", "P1", "P1H", "P1D1Y", "P1.5D", "PT1S1S"})
        EXPECT_FALSE(Period::parse(text)) << text;
    // Eight days are 192 hours, plus half an hour. A month has no fixed length, so it cannot be
    // converted.
    EXPECT_EQ(Period::parse("P1W1DT30M")->toDuration(), Duration::fromHours(192.5));
    EXPECT_THROW(Period::parse("P1M")->toDuration(), InvalidOperation);
}

TEST(TimeZone, LenientTextsAreReadInTheZoneAcrossClockChanges) {
    const TimeZone newYork = TimeZone::find("America/New_York").value();
    // Slashed dates put the month first, and an offset in the text wins over the zone. 02:30 on 10
    // March is skipped by the clock change and takes the offset before it, -5. 01:30 on 3 November
    // occurs twice and means the first, at -4.
    const TextPair cases[] = {
        {"2024-07-01", "2024-07-01T04:00:00Z"},
        {" 1/2/2024 3:05 PM ", "2024-01-02T20:05:00Z"},
        {"2024/1/2 10:00:00 +0100", "2024-01-02T09:00:00Z"},
        {"2024-03-10 02:30", "2024-03-10T07:30:00Z"},
        {"2024-03-10 12:00", "2024-03-10T16:00:00Z"},
        {"2024-11-03 01:30", "2024-11-03T05:30:00Z"},
    };
    for (const auto& [text, utc] : cases)
        EXPECT_EQ(OffsetDateTime::parseLenient(text, newYork).value().toInstant().toString(), utc);
    EXPECT_FALSE(OffsetDateTime::parseLenient("soon", newYork));
    EXPECT_FALSE(TimeZone::find("Nowhere/Town"));
    // 1230000 ticks are 0.123 seconds, and five hours earlier it is still the previous day.
    EXPECT_EQ(newYork.toLocal(Instant{1'230'000}).format("yyyy-MM-dd'T'HH:mm:ss.fff 'day' d"),
              "1969-12-31T19:00:00.123 day 31");
}

} // namespace
} // namespace tidelark
