#include "engine/time/date_time.h"

#include "engine/time/time_text.h"
#include "engine/time/time_zone.h"

#include <chrono>

namespace tidelark {
namespace {

std::chrono::year_month_day toCalendar(Date date) {
    return std::chrono::year(date.year) / date.month / date.day;
}

int readField(TimeScanner& scanner, int minDigits, int max) {
    const auto value = int(scanner.number(minDigits, 2));
    scanner.require(value <= max);
    return value;
}

Date readDate(TimeScanner& scanner, bool lenient) {
    const auto first = int(scanner.number(lenient ? 1 : 4, 4));
    const bool slashes = lenient && scanner.skip("/");
    if (!slashes) scanner.expect("-");
    const int second = readField(scanner, lenient ? 1 : 2, 31);
    scanner.expect(slashes ? "/" : "-");
    const auto third = int(scanner.number(lenient ? 1 : 2, lenient ? 4 : 2));
    const Date date = lenient && first <= 12 ? Date{third, first, second} : Date{first, second, third};
    scanner.require(date.isValid());
    return date;
}

void readTime(TimeScanner& scanner, bool lenient, DateTime& time) {
    time.hour = readField(scanner, lenient ? 1 : 2, 23);
    scanner.expect(":");
    time.minute = readField(scanner, 2, 59);
    if (scanner.skip(":")) {
        time.second = readField(scanner, 2, 59);
        time.ticks = int(scanner.fraction());
    }
    if (!lenient) return;
    scanner.skipBlanks();
    if (scanner.skip("AM") || scanner.skip("am")) time.hour %= 12;
    else if (scanner.skip("PM") || scanner.skip("pm")) time.hour = time.hour % 12 + 12;
}

Duration readOffset(TimeScanner& scanner) {
    if (scanner.skip("Z")) return {};
    const bool negative = scanner.skip("-");
    if (!negative) scanner.expect("+");
    int minutes = readField(scanner, 2, 18) * 60;
    if (scanner.skip(":") || scanner.atDigit()) minutes += readField(scanner, 2, 59);
    return Duration::fromMinutes(negative ? -minutes : minutes);
}

std::string fieldText(const DateTime& time, char letter, std::size_t width) {
    const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
    switch (letter) {
    case 'y': return padded(width <= 2 ? time.date.year % 100 : time.date.year);
    case 'M': return padded(time.date.month);
    case 'd': return padded(time.date.day);
    case 'H': return padded(time.hour);
    case 'm': return padded(time.minute);
    case 's': return padded(time.second);
    case 'f': return fmt::format("{:07}", time.ticks).substr(0, width);
    default: return std::string(width, letter);
    }
}

} // namespace

Date Date::fromUnixDays(std::int64_t days) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

std::int64_t Date::unixDays() const {
    return std::chrono::sys_days(toCalendar(*this)).time_since_epoch().count();
}

bool Date::isValid() const {
    return year >= 1 && year <= 9999 && month <= 12 && day <= 31 && toCalendar(*this).ok();
}

DateTime DateTime::utc(Instant instant) {
    const std::int64_t days = divideRoundingDown(instant.ticks, ticksPerDay);
    const Duration time{instant.ticks - days * ticksPerDay};
    return {Date::fromUnixDays(days), time.hours(), time.minutes(), time.seconds(), int(time.ticks % ticksPerSecond)};
}

Instant DateTime::asUtc() const {
    return {date.unixDays() * ticksPerDay + hour * ticksPerHour + minute * ticksPerMinute + second * ticksPerSecond +
            ticks};
}

std::string DateTime::toString() const {
    return format("yyyy-MM-ddTHH:mm:ss") + fractionText(ticks);
}

std::string DateTime::format(std::string_view pattern) const {
    std::string text;
    bool quoted = false;
    while (!pattern.empty()) {
        const char letter = pattern[0];
        const std::size_t run = letter == '\'' ? 1 : std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == '\'') quoted = !quoted;
        else text += quoted ? std::string(run, letter) : fieldText(*this, letter, run);
        pattern.remove_prefix(run);
    }
    return text;
}

std::optional<OffsetDateTime> OffsetDateTime::parse(std::string_view text) {
    TimeScanner scanner(text);
    DateTime local{readDate(scanner, false)};
    scanner.expect("T");
    readTime(scanner, false, local);
    const Duration offset = readOffset(scanner);
    if (!scanner.succeeded()) return {};
    return OffsetDateTime{local, offset};
}

std::optional<OffsetDateTime> OffsetDateTime::parseLenient(std::string_view text, const TimeZone& zone) {
    TimeScanner scanner(text);
    scanner.skipBlanks();
    DateTime local{readDate(scanner, true)};
    scanner.skipBlanks();
    if (scanner.skip("T") || scanner.atDigit()) readTime(scanner, true, local);
    scanner.skipBlanks();
    if (scanner.succeeded()) return zone.toOffsetDateTime(zone.toInstant(local));
    const Duration offset = readOffset(scanner);
    scanner.skipBlanks();
    if (!scanner.succeeded()) return {};
    return OffsetDateTime{local, offset};
}

std::string OffsetDateTime::toString() const {
    if (offset.ticks == 0) return local.toString() + 'Z';
    const Duration length{std::abs(offset.ticks)};
    return fmt::format("{}{}{:02}:{:02}", local.toString(), offset.ticks < 0 ? '-' : '+', length.hours(),
                       length.minutes());
}

} // namespace tidelark
