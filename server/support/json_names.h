// How the server's JSON tells one member's name from another's.
#pragma once

#include <string_view>

namespace tidelark::server {

/// The names of one object mostly differ in their length or first letter, which tell them apart without a call.
inline bool isNamed(std::string_view key, std::string_view name) {
    return key.size() == name.size() && (key.empty() || (key[0] == name[0] && key == name));
}

} // namespace tidelark::server
