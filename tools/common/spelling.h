// Finds what a misspelt name was meant to be.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tidelark {

/// The end of an error message: "; did you mean 'x'?", or the known names when none is near and they are few.
std::string suggestion(std::string_view name, std::span<const std::string> known);

} // namespace tidelark
