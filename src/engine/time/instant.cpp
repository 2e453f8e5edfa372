/*
 * Converts lengths of time and instants to and from ticks and text. The factories that take a
 * double, and multiplication, all pass through one range check in fromUnits. Text is read with a
 * TimeScanner, whose verdict is asked for once at the end, while instants leave their text to the
 * calendar types.
 */
#include "engine/time/instant.h"

#include "engine/time/date_time.h"
#include "engine/time/time_text.h"
#include "platform/errors.h"

#include <cmath>

namespace tidelark {

Duration Duration::fromUnits(double count, std::int64_t ticksPerUnit) {
    // About 3.16e18 ticks, so the sum of two such lengths still fits 64 bits. The test below is
    // worded so that a NaN fails it and throws.
    constexpr double longest = 10'000 * 366.0 * ticksPerDay;
    if (!(std::abs(count * double(ticksPerUnit)) <= longest)) throw InvalidArgument("The duration is out of range.");
    // Multiplying a zero duration gets here with a unit of 0. A factor of 1e30 then passes the
    // check, yet would not fit the integer cast below.
    if (ticksPerUnit == 0) return {};
    // Whole units are multiplied as integers: a double cannot hold today's tick count exactly.
    const double whole = std::trunc(count);
    return {std::int64_t(whole) * ticksPerUnit + std::llround((count - whole) * double(ticksPerUnit))};
}

std::optional<Duration> Duration::parse(std::string_view text) {
    TimeScanner scanner(text);
    const bool negative = scanner.skip("-");
    // Seven digits of hours at most keep the ticks in range. "-26:03:04.5" goes from 26 hours to
    // 1563 minutes to 93,784 seconds.
    std::int64_t seconds = scanner.number(1, 7);
    for (int part = 0; part < 2; ++part) {
        scanner.expect(":");
        const std::int64_t value = scanner.number(2, 2);
        scanner.require(value < 60);
        seconds = seconds * 60 + value;
    }
    const Duration length{seconds * ticksPerSecond + scanner.fraction()};
    if (!scanner.succeeded()) return {};
    return negative ? -length : length;
}

std::string Duration::toString() const {
    const Duration length{std::abs(ticks)};
    return fmt::format("{}{}:{:02}:{:02}{}", ticks < 0 ? "-" : "", length.ticks / ticksPerHour, length.minutes(),
                       length.seconds(), fractionText(length.ticks % ticksPerSecond));
}

std::optional<Instant> Instant::parse(std::string_view text) {
    const auto dateTime = OffsetDateTime::parse(text);
    if (!dateTime) return {};
    return dateTime->toInstant();
}

std::string Instant::toString() const {
    return DateTime::utc(*this).toString() + 'Z';
}

std::int64_t Instant::unixSeconds() const {
    // Plain division would put the tick before 1970 in second 0; this gives -1.
    return divideRoundingDown(ticks, ticksPerSecond);
}

std::int64_t Instant::unixMilliseconds() const {
    return divideRoundingDown(ticks, ticksPerMillisecond);
}

} // namespace tidelark
