// The typed values that analytics SDKs accept as properties.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tidelark {

using SdkValue =
    std::variant<std::monostate, std::string, bool, int, std::int64_t, float, double, std::vector<std::string>>;
using SdkProperties = std::vector<std::pair<std::string, SdkValue>>;

/// For the record of phone calls: `first`, then "key=value" for each property.
std::vector<std::string> recordedArguments(std::string first, const SdkProperties& properties);

} // namespace tidelark
