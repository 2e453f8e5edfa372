/*
 * Reads and writes periods such as "P1DT12H" and turns those of fixed length into a Duration. Two
 * tables of letters and fields, for dates and for times, drive both directions, so their order is
 * the order in the text. The parser hands the rest of a table from one amount to the next, which
 * rules out repeated or misplaced units.
 */
#include "engine/time/period.h"

#include "engine/time/time_text.h"
#include "platform/errors.h"

#include <span>

namespace tidelark {
namespace {

struct Unit {
    std::string_view letter;
    std::int64_t Period::* field;
};

// M is in both tables: months before the T, minutes after it.
constexpr Unit dateUnits[] = {
    {"Y", &Period::years}, {"M", &Period::months}, {"W", &Period::weeks}, {"D", &Period::days}};
constexpr Unit timeUnits[] = {{"H", &Period::hours}, {"M", &Period::minutes}, {"S", &Period::seconds}};

/// Reads one amount and its letter, and gives the units that may still follow.
std::span<const Unit> readAmount(TimeScanner& scanner, std::span<const Unit> units, Period& period) {
    const int sign = scanner.skip("-") ? -1 : 1;
    const std::int64_t amount = scanner.number(1, 12);
    // The ticks take the sign too, or "-0.5S" would lose it, its seconds being 0.
    period.ticks = sign * scanner.fraction();
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (!scanner.skip(units[i].letter)) continue;
        // A fraction other than zero is accepted for seconds alone: "PT1.5H" fails.
        scanner.require(period.ticks == 0 || units[i].field == &Period::seconds);
        period.*units[i].field = sign * amount;
        return units.subspan(i + 1);
    }
    scanner.require(false);
    return {};
}

std::string amountsText(const Period& period, std::span<const Unit> units) {
    std::string text;
    for (const Unit& unit : units) {
        if (period.*unit.field != 0) text += fmt::format("{}{}", period.*unit.field, unit.letter);
    }
    return text;
}

} // namespace

std::optional<Period> Period::parse(std::string_view text) {
    TimeScanner scanner(text);
    scanner.expect("P");
    Period period;
    std::span<const Unit> units = dateUnits;
    bool inTime = false;
    // An amount is read at least once, and again after a T, so "P", "PT" and "P1DT" all fail.
    do {
        if (!inTime && scanner.skip("T")) {
            inTime = true;
            units = timeUnits;
        }
        units = readAmount(scanner, units, period);
    } while (!scanner.atEnd() && !scanner.failed());
    if (scanner.failed()) return {};
    return period;
}

std::string Period::toString() const {
    if (*this == Period()) return "P0D";
    std::string time = amountsText(*this, std::span(timeUnits).first(2));
    // Seconds are written apart from the table because they share one sign with the fraction: 0
    // seconds and -5,000,000 ticks give "-0.5S".
    if (seconds != 0 || ticks != 0)
        time += fmt::format("{}{}{}S", seconds < 0 || ticks < 0 ? "-" : "", std::abs(seconds),
                            fractionText(std::abs(ticks)));
    return fmt::format("P{}{}{}", amountsText(*this, dateUnits), time.empty() ? "" : "T", time);
}

Duration Period::toDuration() const {
    if (years != 0 || months != 0) throw InvalidOperation("A period with months or years has no fixed length.");
    // As doubles, oversized amounts reach fromSeconds, which throws InvalidArgument, instead of
    // overflowing here. "P1W2DT3H" makes (7 + 2) * 24 + 3 = 219 hours.
    const double totalHours = (double(weeks) * 7 + double(days)) * 24 + double(hours);
    return Duration::fromSeconds((totalHours * 60 + double(minutes)) * 60 + double(seconds)) + Duration{ticks};
}

} // namespace tidelark
