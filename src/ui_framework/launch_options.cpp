/*
 * Splits the text at its first x and reads both halves as pixels, each from 64 to 8192.
 */
#include "ui_framework/launch_options.h"

#include "platform/errors.h"

#include <fmt/format.h>

#include <charconv>

namespace tidelark {

Vector2Int parseScreenSize(std::string_view text) {
    constexpr int smallestSide = 64;
    constexpr int largestSide = 8192;
    const auto side = [&](std::string_view digits) {
        int pixels = 0;
        const char* const first = digits.data();
        const char* const end = first + digits.size();
        // Trailing characters, as in "540x1170px", leave ptr short of end. A number too large for
        // int leaves pixels at 0, which the lower bound refuses.
        if (std::from_chars(first, end, pixels).ptr != end || pixels < smallestSide || pixels > largestSide)
            throw InvalidArgument(fmt::format("'{}' is not a size such as 540x1170", text));
        return pixels;
    };
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

} // namespace tidelark
