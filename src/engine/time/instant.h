// Lengths of time and points on the time line, both counted in ticks of 100 nanoseconds.
#pragma once

#include <fmt/format.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tidelark {

// These are 64-bit because an hour, 36,000,000,000 ticks, already exceeds 32 bits.
inline constexpr std::int64_t ticksPerMillisecond = 10'000;
inline constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
inline constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
inline constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
inline constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

// A signed length held as one number, so comparisons, sums and differences are exact integer work.
// The range is checked by the factories that take a double and by multiplication, not by sums.
struct Duration {
    std::int64_t ticks = 0;

    static constexpr Duration zero() { return {}; }
    // Takes the count as it is, without the range check of the factories below.
    static constexpr Duration fromTicks(std::int64_t ticks) { return {ticks}; }
    // These throw InvalidArgument beyond ten thousand years, so that sums cannot overflow.
    static Duration fromMilliseconds(double count) { return fromUnits(count, ticksPerMillisecond); }
    static Duration fromSeconds(double count) { return fromUnits(count, ticksPerSecond); }
    static Duration fromMinutes(double count) { return fromUnits(count, ticksPerMinute); }
    static Duration fromHours(double count) { return fromUnits(count, ticksPerHour); }
    static Duration fromDays(double count) { return fromUnits(count, ticksPerDay); }

    /// "-26:03:04.5": total hours, minutes, seconds.
    static std::optional<Duration> parse(std::string_view text);
    std::string toString() const;

    // The count becomes a double before the division, which keeps the fraction: 15,000,000 ticks
    // are 1.5 seconds. Beyond 2^53 ticks, some 28 years, the last ticks may be rounded away.
    constexpr double totalMilliseconds() const { return double(ticks) / ticksPerMillisecond; }
    constexpr double totalSeconds() const { return double(ticks) / ticksPerSecond; }
    constexpr double totalMinutes() const { return double(ticks) / ticksPerMinute; }
    constexpr double totalHours() const { return double(ticks) / ticksPerHour; }
    constexpr double totalDays() const { return double(ticks) / ticksPerDay; }

    // The parts as a clock shows them, negative for a negative duration.
    constexpr int days() const { return int(ticks / ticksPerDay); }
    // Division and remainder both cut towards zero, so the parts share the sign: "-26:03:04.5" has
    // days -1, hours -2, minutes -3, seconds -4 and milliseconds -500.
    constexpr int hours() const { return int(ticks / ticksPerHour % 24); }
    constexpr int minutes() const { return int(ticks / ticksPerMinute % 60); }
    constexpr int seconds() const { return int(ticks / ticksPerSecond % 60); }
    constexpr int milliseconds() const { return int(ticks / ticksPerMillisecond % 1000); }

    auto operator<=>(const Duration&) const = default;
    constexpr Duration operator-() const { return {-ticks}; }
    constexpr Duration operator+(Duration other) const { return {ticks + other.ticks}; }
    constexpr Duration operator-(Duration other) const { return {ticks - other.ticks}; }
    // The duration's own ticks serve as the unit, so fromUnits rounds and checks the product: 3
    // ticks times 0.5 give 2.
    Duration operator*(double factor) const { return fromUnits(factor, ticks); }
    constexpr Duration& operator+=(Duration other) { return *this = *this + other; }
    constexpr Duration& operator-=(Duration other) { return *this = *this - other; }

private:
    // Rounds to the nearest tick. Through multiplication, `ticksPerUnit` can also be zero or
    // negative.
    static Duration fromUnits(double count, std::int64_t ticksPerUnit);
};

// Kept apart from Duration so that adding two instants does not compile, while their difference is
// a length. The arithmetic does not hold results between min() and max().
struct Instant {
    /// Since the start of 1970, UTC.
    std::int64_t ticks = 0;

    static constexpr Instant fromUnixTicks(std::int64_t ticks) { return {ticks}; }
    // This and the next go through a double without loss: the range check throws long before 2^53,
    // where whole numbers stop being exact.
    static Instant fromUnixSeconds(std::int64_t seconds) { return Instant() + Duration::fromSeconds(double(seconds)); }
    static Instant fromUnixMilliseconds(std::int64_t milliseconds) {
        return Instant() + Duration::fromMilliseconds(double(milliseconds));
    }
    /// The start of year 1 and the end of year 9999.
    static constexpr Instant min() { return {-719'162 * ticksPerDay}; }
    // Day 2,932,897 starts year 10000, so one tick less is the last of 9999.
    static constexpr Instant max() { return {2'932'897 * ticksPerDay - 1}; }

    /// ISO 8601 with "Z" or an offset. For sloppier text see OffsetDateTime::parseLenient.
    static std::optional<Instant> parse(std::string_view text);
    /// "2024-03-01T12:30:05.25Z": up to seven decimals, without trailing zeros.
    std::string toString() const;

    // Both round down.
    std::int64_t unixSeconds() const;
    std::int64_t unixMilliseconds() const;

    auto operator<=>(const Instant&) const = default;
    constexpr Instant operator+(Duration duration) const { return {ticks + duration.ticks}; }
    constexpr Instant operator-(Duration duration) const { return {ticks - duration.ticks}; }
    // Even max() - min(), about 3.16e18 ticks, fits.
    constexpr Duration operator-(Instant other) const { return {ticks - other.ticks}; }
    constexpr Instant& operator+=(Duration duration) { return *this = *this + duration; }
    constexpr Instant& operator-=(Duration duration) { return *this = *this - duration; }
};

} // namespace tidelark

// One formatter serves both types; the constraint keeps it from matching others.
template <class T>
    requires std::same_as<T, tidelark::Duration> || std::same_as<T, tidelark::Instant>
struct fmt::formatter<T> : fmt::formatter<std::string> {
    // Formatting the text as a string lets width and alignment work, as in "{:>32}".
    auto format(T value, format_context& context) const {
        return formatter<std::string>::format(value.toString(), context);
    }
};
