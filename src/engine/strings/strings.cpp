/*
 * Works on UTF-8 by decoding one code point at a time and asking ICU about it. Case mapping,
 * trimming and white space share that decoding, while replaceAll and split compare bytes. The
 * number readers all go through parseNumber, which trims first and then demands that the rest be a
 * number. Alphabetical order depends on the current culture through a collator cached for each
 * thread.
 */
#include "engine/strings/strings.h"

#include "engine/strings/culture.h"
#include "engine/strings/utf8.h"

#include <unicode/coll.h>
#include <unicode/uchar.h>

#include <charconv>
#include <memory>

namespace tidelark {
namespace {

template <class Map>
std::string mapCodePoints(std::string_view text, Map map) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();)
        appendCodePoint(result, char32_t(map(UChar32(nextCodePoint(text, offset)))));
    return result;
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    std::string digits = trim(text);
    // from_chars refuses a leading plus, so one is removed here. "+-5" keeps its plus and is
    // refused.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // An overflow sets ec, and "12a" stops before the end; both give an empty result. For floats,
    // from_chars also accepts "1e5", "inf" and "nan".
    if (result.ec != std::errc() || result.ptr != end) return {};
    return value;
}

const icu::Collator* collatorOf(const Culture& culture) {
    thread_local const Culture* cachedFor = nullptr;
    thread_local std::unique_ptr<icu::Collator> collator;
    // The culture is noted before the collator is made, so a failed creation is not tried again on
    // every comparison. The collator is then null and compareAlphabetically orders by bytes.
    if (std::exchange(cachedFor, &culture) != &culture) {
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale(std::string(culture.name).c_str()), status));
    }
    return collator.get();
}

} // namespace

std::string toUpper(std::string_view text) {
    return mapCodePoints(text, u_toupper);
}

std::string toLower(std::string_view text) {
    return mapCodePoints(text, u_tolower);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Capitals join letters that have two small forms: both Greek sigmas become the same one. "ß"
    // and "ss" stay different, as each character maps to just one.
    return toUpper(a) == toUpper(b);
}

int compareAlphabetically(std::string_view a, std::string_view b) {
    const icu::Collator* collator = collatorOf(Culture::current());
    UErrorCode status = U_ZERO_ERROR;
    return collator ? int(collator->compareUTF8(a, b, status)) : a.compare(b);
}

bool isWhiteSpace(char32_t codePoint) {
    // This property includes the no-break space, so trim removes those as well.
    return u_isUWhiteSpace(UChar32(codePoint));
}

bool isLetter(char32_t codePoint) {
    return u_isalpha(UChar32(codePoint));
}

bool isLetterOrDigit(char32_t codePoint) {
    return u_isalnum(UChar32(codePoint));
}

bool isBlank(std::string_view text) {
    return trimStart(text).empty();
}

std::string trim(std::string_view text) {
    return trimEnd(trimStart(text));
}

std::string trimStart(std::string_view text) {
    std::size_t start = 0;
    // The condition has already moved next past the character when it is tested, so start follows
    // only after white space and stops in front of the first other character.
    for (std::size_t next = 0; next < text.size() && isWhiteSpace(nextCodePoint(text, next));) start = next;
    return std::string(text.substr(start));
}

std::string trimEnd(std::string_view text) {
    std::size_t end = 0;
    // Decoding runs forwards, so the whole text is walked and end remembers where the last visible
    // character stopped.
    for (std::size_t next = 0; next < text.size();) {
        if (!isWhiteSpace(nextCodePoint(text, next))) end = next;
    }
    return std::string(text.substr(0, end));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would be found at 0 forever, so it leaves the text unchanged.
    // Replacements are not searched again: "aaa" with "aa" to "a" gives "aa".
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator gives the whole text as one part. With Keep, "a,,b" has three parts
        // and an empty text has one.
        const std::size_t found = separator.empty() ? text.npos : text.find(separator);
        const std::string_view part = text.substr(0, found);
        if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
        if (found == text.npos) return parts;
        text.remove_prefix(found + separator.size());
    }
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseNumber<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parseNumber<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parseNumber<double>(text);
}

std::optional<bool> parseBool(std::string_view text) {
    const std::string word = toLower(trim(text));
    if (word != "true" && word != "false") return {};
    return word == "true";
}

} // namespace tidelark
