// Values that nobody can guess, for secrets and identifiers. No seed affects them.
#pragma once

#include <string>

namespace tidelark {

std::string secureRandomBytes(std::size_t count);
/// A version 4 GUID in lower case: "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string newGuid();

} // namespace tidelark
