// Text is UTF-8 everywhere. These count and cut it by character. Invalid bytes read as replacement marks.
#pragma once

#include <string>
#include <string_view>

namespace tidelark {

inline constexpr char32_t replacementCharacter = 0xFFFD;

/// Decodes the character at `offset`, which must be inside the text, and moves past it.
char32_t nextCodePoint(std::string_view text, std::size_t& offset);
void appendCodePoint(std::string& text, char32_t codePoint);
bool isValidUtf8(std::string_view text);

std::u32string toCodePoints(std::string_view text);
std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u32string_view text);
std::string toUtf8(std::u16string_view text);

std::size_t codePointCount(std::string_view text);
/// The length as the server counts it.
std::size_t utf16Length(std::string_view text);

std::string firstCodePoints(std::string_view text, std::size_t count);
/// The longest start of the text that fits in `length` UTF-16 units. Never splits a character.
std::string truncateUtf16(std::string_view text, std::size_t length);

} // namespace tidelark
