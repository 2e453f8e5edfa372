// Base64 with the standard alphabet and padding (RFC 4648).
#pragma once

#include <string>
#include <string_view>

namespace tidelark {

std::string encodeBase64(std::string_view bytes);
/// Skips white space. Throws InvalidArgument for anything else that is not Base64.
std::string decodeBase64(std::string_view text);

} // namespace tidelark
