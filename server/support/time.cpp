/*
 * Writes points in time as UTC text with up to seven decimals and reads them back. Reading tries a
 * strict parser for the written form first and turns to the slower sscanf only for text which that
 * one declines, so an error is thrown in just one place.
 */
#include "server/support/time.h"

#include "platform/errors.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>

namespace tidelark::server {

using namespace std::chrono;

TimePoint timeOf(const Clock& clock) {
    return TimePoint(Ticks(clock.utcTicks()));
}

TimePoint nextMidnight(TimePoint time) {
    // The result is strictly later: a time exactly at midnight gives the midnight a day on.
    return floor<days>(time) + days(1);
}

std::string formatTime(TimePoint time) {
    // Rounding down, not toward zero, keeps the time of day positive for dates before 1970 too.
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    auto fraction = fmt::format(".{:07}", clock.subseconds().count());
    // Drops trailing zeros, so ".2500000" becomes ".25". For ".0000000" nothing else is found,
    // npos + 1 wraps to 0, and the whole fraction goes, dot included.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       fraction);
}

namespace {

/// The digits of `text` from `at`, of `count` of them, or none when any of them is not one.
std::optional<unsigned> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    unsigned value = 0;
    for (const char digit : text.substr(at, count)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + unsigned(digit - '0');
    }
    return value;
}

/// The form that formatTime writes, read without the general parser below: each command reads several times of
/// the player's record.
std::optional<TimePoint> parseWrittenTime(std::string_view text) {
    constexpr std::string_view SHAPE = "0000-00-00T00:00:00";
    // From 20 characters, with no fraction, to 28, with a dot and seven digits.
    if (text.size() < SHAPE.size() + 1 || text.size() > SHAPE.size() + 9 || !text.ends_with('Z')) return std::nullopt;
    for (std::size_t at = 0; at < SHAPE.size(); ++at)
        if ((SHAPE[at] == '0') != (text[at] >= '0' && text[at] <= '9') || (SHAPE[at] != '0' && SHAPE[at] != text[at]))
            return std::nullopt;
    auto fraction = text.substr(SHAPE.size(), text.size() - SHAPE.size() - 1);
    if (!fraction.empty() && (fraction.size() < 2 || fraction[0] != '.')) return std::nullopt;
    if (!fraction.empty()) fraction.remove_prefix(1);
    // An empty fraction reads as 0, not as none.
    const auto ticks = digitsAt(fraction, 0, fraction.size());
    if (!ticks) return std::nullopt;
    unsigned scale = 1;
    // Scales to ticks by the digits left out: "25" is 25 with a scale of 100000, so 2500000 ticks,
    // a quarter second.
    for (auto digits = fraction.size(); digits < 7; ++digits) scale *= 10;
    // The shape check has proved these places to be digits, so each result can be dereferenced.
    const auto date = year(int(*digitsAt(text, 0, 4))) / month(*digitsAt(text, 5, 2)) / day(*digitsAt(text, 8, 2));
    if (!date.ok()) return std::nullopt;
    return sys_days(date) + hours(*digitsAt(text, 11, 2)) + minutes(*digitsAt(text, 14, 2)) +
           seconds(*digitsAt(text, 17, 2)) + Ticks(std::int64_t(*ticks) * scale);
}

} // namespace

TimePoint parseTime(std::string_view text) {
    if (const auto written = parseWrittenTime(text)) return *written;
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    char digits[8] = "";
    const int fields = std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u.%7[0-9]", &y, &m, &d, &hour,
                                   &minute, &second, digits);
    const auto date = year(int(y)) / month(m) / day(d);
    if (fields < 6 || !date.ok() || !text.ends_with('Z')) throw InvalidArgument(fmt::format("Not a time: {}", text));
    // Pads on the right, so "25" becomes 2500000; without a fraction the text is empty and gives
    // zero.
    const Ticks fraction(std::stoll(fmt::format("{:0<7}", static_cast<const char*>(digits))));
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + fraction;
}

std::string formatPeriod(minutes period) {
    return fmt::format("PT{}M", period.count());
}

} // namespace tidelark::server
