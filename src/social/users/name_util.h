// Shortened forms of a player's name. Each ends by trimming to `maxLength` characters.
#pragma once

#include <string>
#include <string_view>

namespace tidelark {

struct NameUtil {
    static constexpr int defaultMaxLength = 14;

    /// Cuts and appends "...", unless that would save only one character or `maxLength` is not positive. The name is
    /// put on one line of valid text first.
    static std::string trimToLength(std::string_view name, int maxLength = defaultMaxLength);
    /// Control characters and the line and paragraph separators, which have no place on one line.
    static bool breaksLine(char32_t character) {
        return character < 0x20 || (character >= 0x7f && character < 0xa0) || character == 0x2028 ||
               character == 0x2029;
    }

    /// "A. Maria Berg"
    static std::string toAbbrFirstNameFormat(std::string_view fullName, int maxLength = defaultMaxLength);
    /// "Anna M."
    static std::string toAbbrSecondNameFormat(std::string_view fullName, int maxLength = defaultMaxLength);
    /// "Anna B."
    static std::string toAbbrLastNameFormat(std::string_view fullName, int maxLength = defaultMaxLength);
    /// "Anna"; empty for a name of one word.
    static std::string toFirstNameOnlyFormat(std::string_view fullName, int maxLength = defaultMaxLength);
    /// "Maria Berg"
    static std::string toLastNameOnlyFormat(std::string_view fullName, int maxLength = defaultMaxLength);
};

} // namespace tidelark
