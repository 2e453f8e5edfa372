// Message digests, as raw bytes: `toHex(sha256(text))`.
#pragma once

#include <string>
#include <string_view>

namespace tidelark {

/// For names and change detection only, like sha1.
std::string md5(std::string_view bytes);
std::string sha1(std::string_view bytes);
std::string sha256(std::string_view bytes);
/// Proves that whoever made it holds the key.
std::string hmacSha256(std::string_view key, std::string_view bytes);

/// Two lower-case digits for each byte.
std::string toHex(std::string_view bytes);

} // namespace tidelark
