#include "platform/net/url.h"

#include "platform/errors.h"

#include <boost/url.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace tidelark {
namespace {

/// Escapes only what may not appear anywhere in an address.
std::string escapeStrayBytes(std::string_view text) {
    return escapeUrl(text, ":/?#[]@!$&'()*+,;=%");
}

std::string lowerCase(std::string text) {
    for (char& letter : text) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

} // namespace

std::optional<Url> Url::parse(std::string_view text) {
    const std::string escaped = escapeStrayBytes(text);
    const auto parsed = boost::urls::parse_uri(escaped);
    if (!parsed) return std::nullopt;

    Url url{.scheme = lowerCase(parsed->scheme()),
            .host = lowerCase(parsed->host_address()),
            .path = std::string(parsed->encoded_path()),
            .query = std::string(parsed->encoded_query()),
            .fragment = std::string(parsed->encoded_fragment())};
    if (const auto digits = parsed->port(); !digits.empty()) {
        std::uint16_t port = 0;
        if (std::from_chars(digits.begin(), digits.end(), port).ec != std::errc()) return std::nullopt;
        url.port = port;
    }
    return url;
}

std::string Url::target() const {
    return (path.empty() ? "/" : path) + (query.empty() ? "" : "?" + query);
}

std::vector<std::pair<std::string, std::string>> Url::queryParameters() const {
    std::vector<std::pair<std::string, std::string>> parameters;
    for (std::string_view rest = query; !rest.empty();) {
        const auto pair = rest.substr(0, rest.find('&'));
        rest.remove_prefix(std::min(pair.size() + 1, rest.size()));
        if (pair.empty()) continue;
        const auto key = pair.substr(0, pair.find('='));
        parameters.emplace_back(unescapeQuery(key), unescapeQuery(pair.substr(std::min(key.size() + 1, pair.size()))));
    }
    return parameters;
}

std::string resolveUrl(std::string_view base, std::string_view reference) {
    const std::string baseText = escapeStrayBytes(base);
    const std::string referenceText = escapeStrayBytes(reference);
    const auto baseUrl = boost::urls::parse_uri(baseText);
    const auto referenceUrl = boost::urls::parse_uri_reference(referenceText);
    boost::urls::url resolved;
    if (!baseUrl || !referenceUrl || !boost::urls::resolve(*baseUrl, *referenceUrl, resolved))
        throw InvalidArgument(fmt::format("Cannot resolve \"{}\" against \"{}\"", reference, base));
    return resolved.buffer();
}

std::string escapeUrl(std::string_view text, std::string_view alsoAllowed) {
    std::string escaped;
    for (const char letter : text) {
        if (boost::urls::unreserved_chars(letter) || alsoAllowed.find(letter) != alsoAllowed.npos) escaped += letter;
        else escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return escaped;
}

std::string unescapeUrl(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += isEscape ? char(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

std::string unescapeQuery(std::string_view text) {
    std::string spaced(text);
    std::ranges::replace(spaced, '+', ' ');
    return unescapeUrl(spaced);
}

} // namespace tidelark
