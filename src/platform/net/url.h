// Addresses of any scheme (RFC 3986): taking them apart, resolving and escaping.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tidelark {

/// The parts of an absolute address. The scheme and the host are in lower case; the rest stays escaped.
struct Url {
    std::string scheme;
    std::string host;
    std::optional<int> port;
    std::string path;
    /// Without the "?".
    std::string query;
    /// Without the "#".
    std::string fragment;

    /// Nothing unless the text is an absolute address. Spaces and non-ASCII letters are accepted, and escaped.
    static std::optional<Url> parse(std::string_view text);

    bool isLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "::1"; }
    /// What an HTTP request line asks for: "/path?query".
    std::string target() const;
    /// The query's pairs in order, unescaped.
    std::vector<std::pair<std::string, std::string>> queryParameters() const;
};

/// Throws InvalidArgument when either is malformed.
std::string resolveUrl(std::string_view base, std::string_view reference);

/// Escapes every byte but letters, digits, "-._~" and those in `alsoAllowed`.
std::string escapeUrl(std::string_view text, std::string_view alsoAllowed = {});
/// Undoes "%XX". A "%" that begins no escape stays.
std::string unescapeUrl(std::string_view text);
/// As unescapeUrl, and "+" is a space.
std::string unescapeQuery(std::string_view text);

} // namespace tidelark
