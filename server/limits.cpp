/*
 * Lets a limit be set by its name in text. One table pairs each name with a pointer to its member
 * of Limits, and setLimit searches it, so a member without a row cannot be set this way.
 */
#include "server/limits.h"

#include <fmt/format.h>

#include <charconv>

namespace tidelark::server {

const std::vector<LimitName>& limitNames() {
    static const std::vector<LimitName> names{
        // Accounts, logins and phone numbers.
        {"phoneCodesPerAccount", &Limits::phoneCodesPerAccount},
        {"wrongTriesPerPhoneCode", &Limits::wrongTriesPerPhoneCode},
        {"phoneCodesPerNumberPerHour", &Limits::phoneCodesPerNumberPerHour},
        {"wrongPhoneCodesPerNumberPerDay", &Limits::wrongPhoneCodesPerNumberPerDay},
        {"newAccountsPerAddressPerMinute", &Limits::newAccountsPerAddressPerMinute},

        // Chat, reports and friends.
        {"chatPacingSlackMilliseconds", &Limits::chatPacingSlackMilliseconds},
        {"reportTextCharacters", &Limits::reportTextCharacters},
        {"reportsPerDay", &Limits::reportsPerDay},
        {"reportsPerPlayerPerDay", &Limits::reportsPerPlayerPerDay},

        // Duels and fishing.
        {"duelRewardsPerDay", &Limits::duelRewardsPerDay},
        {"fightPercentBeforeKeep", &Limits::fightPercentBeforeKeep},

        // Sockets and sessions.
        {"sessionResumeSeconds", &Limits::sessionResumeSeconds},
        {"sessionBacklogBytes", &Limits::sessionBacklogBytes},
        {"sessionsPerAccount", &Limits::sessionsPerAccount},
        {"socketOutboxBytes", &Limits::socketOutboxBytes},
        {"handshakeSeconds", &Limits::handshakeSeconds},
        {"silenceSeconds", &Limits::silenceSeconds},
        {"acceptPauseMilliseconds", &Limits::acceptPauseMilliseconds},
    };
    return names;
}

// Changes nothing unless the whole setting is valid. When a name is set twice, the later value
// stands.
std::string setLimit(Limits& limits, std::string_view setting) {
    // Splits at the first '='; any further one belongs to the value and makes it fail as a number.
    const auto equals = setting.find('=');
    if (equals == std::string_view::npos) return fmt::format("'{}' is not NAME=VALUE", setting);
    const auto name = setting.substr(0, equals);
    const auto text = setting.substr(equals + 1);
    for (const auto& limit : limitNames()) {
        if (limit.name != name) continue;
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character that does not fit, so "12x" gives 12 without an
        // error and only the comparison of `end` rejects it. An empty value, a leading space or
        // '+', and a number too large for 64 bits are errors of from_chars itself; "-1" parses and
        // falls to the last test.
        if (error != std::errc{} || end != text.data() + text.size() || value < 0)
            return fmt::format("the limit {} takes a whole number of at least 0, not '{}'", name, text);
        limits.*limit.member = value;
        return {};
    }
    return fmt::format("there is no limit called '{}'", name);
}

} // namespace tidelark::server
