/*
 * Builds the short forms of a name by picking words or initials and passing the result through
 * trimToLength, which also cleans it. The abbreviating forms split into words and drop extra
 * blanks; the two "only" forms cut at the first blank instead.
 */
#include "social/users/name_util.h"

#include "engine/strings/strings.h"
#include "engine/strings/utf8.h"

#include <fmt/ranges.h>

namespace tidelark {
namespace {

/// A name stays on one line of readable text: control characters and line separators become blanks, and broken bytes
/// replacement marks.
std::string oneLine(std::string_view name) {
    std::string line;
    line.reserve(name.size());
    for (std::size_t offset = 0; offset < name.size();) {
        // nextCodePoint moves `offset` on, which is why the loop header has no step.
        const char32_t c = nextCodePoint(name, offset);
        appendCodePoint(line, NameUtil::breaksLine(c) ? U' ' : c);
    }
    return line;
}

std::vector<std::string> wordsOf(std::string_view name) {
    return split(name, ' ', EmptyParts::Skip);
}

// Takes a whole code point and not a byte, so "Émile" gives "É." and not half a letter.
std::string initialOf(std::string_view word) {
    return firstCodePoints(word, 1) + ".";
}

// `abbreviated` must be a valid index once there are two words or more. Below that it is not used,
// so the wrapped `words.size() - 1` of an empty name does no harm.
std::string firstWordAndInitial(const std::vector<std::string>& words, size_t abbreviated) {
    if (words.empty()) return {};
    return words.size() == 1 ? words[0] : words[0] + " " + initialOf(words[abbreviated]);
}

} // namespace

std::string NameUtil::trimToLength(std::string_view name, int maxLength) {
    auto line = oneLine(name);
    // Lengths count UTF-16 units. With a limit of 14, a line of 15 stays whole and one of 16 is
    // cut. The sign is tested first, because a negative limit would turn huge in the cast.
    if (maxLength <= 0 || utf16Length(line) <= size_t(maxLength) + 1) return line;
    const auto kept = truncateUtf16(line, maxLength);
    return kept.ends_with('.') ? line : kept + "...";
}

std::string NameUtil::toAbbrFirstNameFormat(std::string_view fullName, int maxLength) {
    auto words = wordsOf(fullName);
    // A single word is kept whole, so "Anna" does not shrink to "A.".
    if (words.size() > 1) words[0] = initialOf(words[0]);
    return trimToLength(fmt::to_string(fmt::join(words, " ")), maxLength);
}

std::string NameUtil::toAbbrSecondNameFormat(std::string_view fullName, int maxLength) {
    return trimToLength(firstWordAndInitial(wordsOf(fullName), 1), maxLength);
}

std::string NameUtil::toAbbrLastNameFormat(std::string_view fullName, int maxLength) {
    const auto words = wordsOf(fullName);
    return trimToLength(firstWordAndInitial(words, words.size() - 1), maxLength);
}

std::string NameUtil::toFirstNameOnlyFormat(std::string_view fullName, int maxLength) {
    const auto blank = fullName.find(' ');
    return blank == fullName.npos ? "" : trimToLength(fullName.substr(0, blank), maxLength);
}

std::string NameUtil::toLastNameOnlyFormat(std::string_view fullName, int maxLength) {
    const auto blank = fullName.find(' ');
    // A name of one word comes back whole here, while toFirstNameOnlyFormat gives nothing for it,
    // so the two together show it once.
    return trimToLength(blank == fullName.npos ? fullName : fullName.substr(blank + 1), maxLength);
}

} // namespace tidelark
