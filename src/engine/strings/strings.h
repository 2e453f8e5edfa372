// Everyday operations on UTF-8 text: case, searching, splitting and reading numbers. To join, use fmt::join.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tidelark {

// Character by character, so the number of characters never changes.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
/// Dictionary order in the current culture: negative, zero or positive.
int compareAlphabetically(std::string_view a, std::string_view b);

bool isWhiteSpace(char32_t codePoint);
bool isLetter(char32_t codePoint);
bool isLetterOrDigit(char32_t codePoint);
/// Empty, or nothing but white space.
bool isBlank(std::string_view text);

std::string trim(std::string_view text);
std::string trimStart(std::string_view text);
std::string trimEnd(std::string_view text);

inline bool containsText(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

enum class EmptyParts { Keep, Skip };
std::vector<std::string> split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
inline std::vector<std::string> split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep) {
    return split(text, {&separator, 1}, empty);
}

// The whole text must be the number, apart from white space around it. The decimal mark is a point.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> parseBool(std::string_view text);

} // namespace tidelark
