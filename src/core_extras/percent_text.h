// A share in hundredths, written as the player's language writes one: "38%" in English, "38 %" in German.
#pragma once

#include "engine/strings/format.h"

#include <string>

namespace tidelark {

/// `format` is the number's own, such as "F1"; without one, the shortest: "30%", "37.5%".
inline std::string percentText(const FormatArgument& percent, std::string_view format = {}) {
    return formatNumber(percent, format) + std::string(Culture::current().percentSuffix);
}

} // namespace tidelark
