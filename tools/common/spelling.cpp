/*
 * Ends an error message about an unknown name with a hint picked by edit distance from the known
 * names.
 */
#include "tools/common/spelling.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <vector>

namespace tidelark {
namespace {

// Levenshtein distance, ignoring case, with one row of the table kept: diagonal holds the cell up
// and to the left, which the row has already overwritten.
size_t editDistance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const uint8_t letter : from) {
        size_t diagonal = row[0]++;
        for (size_t index = 1; index <= to.size(); ++index) {
            const size_t replaced = diagonal + (std::tolower(letter) != std::tolower(uint8_t(to[index - 1])));
            diagonal = std::exchange(row[index], std::min({replaced, row[index] + 1, row[index - 1] + 1}));
        }
    }
    return row.back();
}

} // namespace

std::string suggestion(std::string_view name, std::span<const std::string> known) {
    constexpr size_t fewNames = 24;
    if (known.empty()) return {};
    const auto nearest = std::ranges::min_element(known, {}, [&](auto& other) { return editDistance(name, other); });
    // Longer names may differ more: a name of 6 letters allows 3 edits, one of 2 letters a single
    // one.
    if (editDistance(name, *nearest) <= 1 + name.size() / 3) return fmt::format("; did you mean '{}'?", *nearest);
    if (known.size() <= fewNames) return fmt::format("; known: {}", fmt::join(known, ", "));
    return fmt::format("; the nearest is '{}'", *nearest);
}

} // namespace tidelark
