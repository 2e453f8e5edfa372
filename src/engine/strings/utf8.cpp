/*
 * Reads, counts, cuts and converts UTF-8 on top of ICU. Nearly all reading goes through decode,
 * which reports a broken sequence as negative; nextCodePoint turns that into the replacement mark,
 * and isValidUtf8 into a refusal. The loops share one pattern, in which decoding itself moves the
 * offset.
 */
#include "engine/strings/utf8.h"

#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace tidelark {
namespace {

/// Negative for an invalid sequence.
UChar32 decode(std::string_view text, std::size_t& offset) {
    UChar32 codePoint = 0;
    // Even a broken sequence moves the offset by at least one byte, which is what lets the loops
    // below end.
    U8_NEXT(text.data(), offset, text.size(), codePoint); // NOLINT(bugprone-inc-dec-in-conditions): ICU's own macro
    return codePoint;
}

} // namespace

char32_t nextCodePoint(std::string_view text, std::size_t& offset) {
    const UChar32 codePoint = decode(text, offset);
    return codePoint < 0 ? replacementCharacter : char32_t(codePoint);
}

void appendCodePoint(std::string& text, char32_t codePoint) {
    // The append macro does no checking, so values that UTF-8 cannot hold must be replaced first.
    if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint)) codePoint = replacementCharacter;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        // This asks decode directly, because a replacement mark that is really in the text is
        // valid.
        if (decode(text, offset) < 0) return false;
    }
    return true;
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints += nextCodePoint(text, offset);
    return codePoints;
}

std::u16string toUtf16(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    // The length is passed along, so a zero character inside the text does not cut it short.
    return {units.getBuffer(), std::size_t(units.length())};
}

std::string toUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t codePoint : text) appendCodePoint(bytes, codePoint);
    return bytes;
}

std::string toUtf8(std::u16string_view text) {
    std::string bytes;
    return icu::UnicodeString(text.data(), std::int32_t(text.size())).toUTF8String(bytes);
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) decode(text, offset);
    return count;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size();) length += U16_LENGTH(nextCodePoint(text, offset));
    return length;
}

std::string firstCodePoints(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    // Only the offset is used, so the result keeps the original bytes, broken ones included.
    for (; count > 0 && end < text.size(); --count) decode(text, end);
    return std::string(text.substr(0, end));
}

std::string truncateUtf16(std::string_view text, std::size_t length) {
    std::size_t end = 0;
    for (std::size_t next = 0, used = 0; next < text.size(); end = next) {
        used += U16_LENGTH(nextCodePoint(text, next));
        // Leaving here skips the update of end, which still stands before the character that did
        // not fit. With "a", an emoji of two units and a length of 2, used reaches 3 and only "a"
        // remains.
        if (used > length) break;
    }
    return std::string(text.substr(0, end));
}

} // namespace tidelark
