// What the parsers and writers of dates, durations and periods share.
#pragma once

#include "engine/time/instant.h"

namespace tidelark {

/// Reads a text from left to right. A failed expectation is remembered, so a parser checks once, at the end.
class TimeScanner {
public:
    explicit TimeScanner(std::string_view text) : _rest(text) {}

    bool atEnd() const { return _rest.empty(); }
    bool atDigit() const { return !atEnd() && _rest[0] >= '0' && _rest[0] <= '9'; }
    bool failed() const { return _failed; }
    bool succeeded() const { return !_failed && atEnd(); }

    bool skip(std::string_view word);
    void skipBlanks();
    void expect(std::string_view word) { require(skip(word)); }
    void require(bool condition) { _failed |= !condition; }
    std::int64_t number(int minDigits, int maxDigits);
    /// An optional ".123", as ticks. Digits beyond the seventh are dropped.
    std::int64_t fraction();

private:
    std::string_view _rest;
    bool _failed = false;
};

/// ".25" for a quarter of a second, and nothing for none.
std::string fractionText(std::int64_t ticks);

constexpr std::int64_t divideRoundingDown(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0);
}

} // namespace tidelark
