/*
 * Turns numbers into text for screens, with suffixes from the current culture, and into
 * culture-independent text and back. Amounts of 10,000 and more are shortened with integer
 * arithmetic, and the float form hands those over to the integer one.
 */
#include "core/numbers/number_extensions.h"

#include "engine/strings/culture.h"
#include "engine/strings/format.h"
#include "engine/strings/strings.h"

namespace tidelark {

std::string NumberExtensions::toBigRounded(int64_t num, std::string_view format) {
    if (num < 1'000 || num >= 1'000'000'000'000) return formatNumber(num, format);
    if (num < 10'000) return formatNumber(num, "N0");

    const Culture& culture = Culture::current();
    const auto [unit, suffix] = num < 1'000'000 ? std::pair<int64_t, std::string_view>(1'000, culture.thousands)
                                : num < 1'000'000'000
                                    ? std::pair<int64_t, std::string_view>(1'000'000, culture.millions)
                                    : std::pair(int64_t(1'000'000'000), culture.billions);
    // Keeps three digits: 12,345 has unit 1,000 and fractions 10, so 123,450 / 1,000 gives 123,
    // shown as 12.3. The division cuts off the rest, so 999,999 shows 999 thousands, never 1,000.
    const int64_t fractions = num < 10 * unit ? 100 : num < 100 * unit ? 10 : 1;
    const int64_t shownDigits = num * fractions / unit;
    return formatText("{0}", double(shownDigits) / double(fractions)) + std::string(suffix);
}

std::string NumberExtensions::toBigRoundedF(float num, std::string_view format) {
    if (num >= 1'000 && num < 10'000) return formatNumber(num, "#,###.##");
    // The cast is made only below 1e12, so it cannot overflow; NaN and larger values go to
    // formatNumber.
    return num >= 10'000 && num < 1e12f ? toBigRounded(int64_t(num), format) : formatNumber(num, format);
}

std::string NumberExtensions::toOrdinal(int num, std::string_view format) {
    return formatNumber(num, format) + (num >= 1 ? toOrdinalSuffix(num) : "");
}

std::string NumberExtensions::toOrdinalSuffix(int num) {
    if (num <= 0) return {};
    const std::string_view language = Culture::current().language;
    const int lastTwo = num % 100, last = num % 10;
    if (language == "fr") return num == 1 ? "er" : "e";
    if (language == "de" || language == "pl") return ".";
    if (language == "es") return ".\u00BA";
    if (language == "it" || language == "br") return "\u00BA";
    if (language == "uk") {
        // The ending of the neuter ordinal ("перше місце"), as Ukrainian abbreviates it after the figures.
        if (lastTwo >= 10 && lastTwo <= 19) return "-те";
        switch (last) {
        case 1: return "-ше";
        case 2: return "-ге";
        case 3: return "-тє";
        case 7:
        case 8: return "-ме";
        // Among the round tens only 40 differs: 140 gives "-ве", 1,000 "-не" and 1,100 "-те".
        case 0: return lastTwo == 40 ? "-ве" : lastTwo == 0 ? (num % 1000 == 0 ? "-не" : "-те") : "-те";
        default: return "-те";
        }
    }
    // The last two digits go first: 21 gives "st", but 111 gives "th". Languages not handled above
    // get these English endings too.
    if (lastTwo >= 11 && lastTwo <= 13) return "th";
    switch (last) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

std::string NumberExtensions::toCulturalInvariantString(float num) {
    return invariantText(num);
}
std::string NumberExtensions::toCulturalInvariantString(double num) {
    return invariantText(num);
}

// Widening directly would keep the float's error, about 0.99000001 for 0.99f.
double NumberExtensions::toCulturalInvariantDouble(float num) {
    return parseDouble(invariantText(num)).value_or(num);
}

float NumberExtensions::parseWithCulturalInvariance(std::string_view text) {
    if (const auto num = parseFloat(text)) return *num;
    throw FormatError(fmt::format("'{}' is not a number", text));
}

} // namespace tidelark
