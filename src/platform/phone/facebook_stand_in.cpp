/*
 * Turns a typed name into a stable numeric user id, and issues and checks tokens of the form
 * "sfb1.<expiry>.<hex signature>". The user id is not in the token but is covered by the
 * signature, so the checker has to be told whose token it is. No state is kept: issuer and checker
 * agree only through the key and this format.
 */
#include "platform/phone/facebook_stand_in.h"

#include "platform/codec/digest.h"

#include <cctype>
#include <charconv>

namespace tidelark::facebook_stand_in {
namespace {

constexpr std::string_view VERSION = "sfb1";

std::string signature(std::string_view key, std::string_view userId, std::string_view expiry) {
    return toHex(hmacSha256(key, std::string(VERSION) + "|" + std::string(userId) + "|" + std::string(expiry)));
}

bool sameText(std::string_view a, std::string_view b) {
    // Every byte is compared, so that the time taken tells nothing of where they differ.
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

// Folding comes before hashing, so " Ann  LEE " and "ann lee" both hash as "ann lee" and get one
// id.
std::string userIdOf(std::string_view name) {
    std::string folded;
    for (const unsigned char c : name) {
        if (std::isspace(c)) {
            if (!folded.empty() && folded.back() != ' ') folded += ' ';
        } else {
            folded += char(std::tolower(c));
        }
    }
    while (!folded.empty() && folded.back() == ' ') folded.pop_back();
    // Numeric like the real ids, and long enough that two names do not meet.
    const auto digest = sha256(folded);
    // Seven digest bytes give two digits each, 15 with the leading 1. Adding 100 keeps the zero:
    // byte 207 becomes 107, then "07".
    std::string id = "1";
    for (std::size_t i = 0; i < 7; ++i)
        id += std::to_string(static_cast<unsigned char>(digest[i]) % 100 + 100).substr(1);
    return id;
}

std::string tokenFor(std::string_view key, std::string_view userId, std::int64_t expiresAtUnixSeconds) {
    const auto expiry = std::to_string(expiresAtUnixSeconds);
    return std::string(VERSION) + "." + expiry + "." + signature(key, userId, expiry);
}

// The clock is not consulted: an expired token still yields its time, which the caller has to
// compare.
std::optional<std::int64_t> expiryOf(std::string_view key, std::string_view userId, std::string_view token) {
    const auto prefix = std::string(VERSION) + ".";
    if (!token.starts_with(prefix)) return std::nullopt;
    const auto rest = token.substr(prefix.size());
    const auto dot = rest.find('.');
    if (dot == rest.npos || userId.empty()) return std::nullopt;
    const auto expiry = rest.substr(0, dot);
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(expiry.data(), expiry.data() + expiry.size(), seconds);
    // The number must fill the whole field, so "12x" and an overflowing value are both refused.
    if (error != std::errc() || end != expiry.data() + expiry.size()) return std::nullopt;
    if (!sameText(rest.substr(dot + 1), signature(key, userId, expiry))) return std::nullopt;
    return seconds;
}

} // namespace tidelark::facebook_stand_in
