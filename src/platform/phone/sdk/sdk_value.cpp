/*
 * Flattens an SDK call's first argument and its typed properties into plain texts, using one
 * visitor to print whichever type a value holds.
 */
#include "platform/phone/sdk/sdk_value.h"

#include <fmt/format.h>

namespace tidelark {
namespace {

struct RecordedText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::vector<std::string>& list) const { return fmt::to_string(fmt::join(list, ",")); }
    // Takes the types without an overload of their own; a bool prints as "true" or "false".
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

} // namespace

std::vector<std::string> recordedArguments(std::string first, const SdkProperties& properties) {
    std::vector<std::string> arguments{std::move(first)};
    for (const auto& [key, value] : properties) arguments.push_back(key + "=" + std::visit(RecordedText(), value));
    return arguments;
}

} // namespace tidelark
