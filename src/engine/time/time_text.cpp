/*
 * Scans words, digits and second fractions for the time parsers, and writes such fractions back as
 * text.
 */
#include "engine/time/time_text.h"

namespace tidelark {

bool TimeScanner::skip(std::string_view word) {
    // A miss moves nothing and records no failure, so callers can try one word after another.
    if (!_rest.starts_with(word)) return false;
    _rest.remove_prefix(word.size());
    return true;
}

void TimeScanner::skipBlanks() {
    while (skip(" ")) {
    }
}

std::int64_t TimeScanner::number(int minDigits, int maxDigits) {
    std::int64_t value = 0;
    int digits = 0;
    for (; digits < maxDigits && atDigit(); ++digits, _rest.remove_prefix(1)) value = value * 10 + (_rest[0] - '0');
    require(digits >= minDigits);
    return value;
}

std::int64_t TimeScanner::fraction() {
    if (!skip(".") && !skip(",")) return 0;
    require(atDigit());
    std::int64_t ticks = 0;
    // ".25" adds 2 * 1,000,000 and 5 * 100,000. From the eighth digit on the unit is 0, so digits
    // are consumed but add nothing.
    for (std::int64_t unit = ticksPerSecond / 10; atDigit(); unit /= 10) ticks += number(1, 1) * unit;
    return ticks;
}

std::string fractionText(std::int64_t ticks) {
    if (ticks == 0) return {};
    // Padding to seven digits keeps the leading zeros: 500 becomes ".0000500", then ".00005".
    std::string text = fmt::format(".{:07}", ticks);
    return text.erase(text.find_last_not_of('0') + 1);
}

} // namespace tidelark
