/*
 * Walks a copy of a JSON message recursively and overwrites listed members at any depth, leaving
 * the caller's message as it was.
 */
#include "server/accounts/secrets.h"

#include <algorithm>

namespace tidelark::server {
namespace {

// A guest's network user id is its token.
constexpr std::string_view SECRET_MEMBERS[] = {
    "token", "recoveredGuestToken", "networkUserId", "socialNetworkUserId", "phoneNumber", "code",
};

void hideSecrets(Json& value) {
    if (value.isArray()) std::ranges::for_each(value.items(), hideSecrets);
    if (!value.isObject()) return;
    for (auto& [key, member] : value.members()) {
        // Even an object or array is replaced whole, so nothing beneath a listed key is visited.
        if (std::ranges::count(SECRET_MEMBERS, key) > 0) member = "(hidden)";
        else hideSecrets(member);
    }
}

} // namespace

Json withoutSecrets(Json message) {
    hideSecrets(message);
    return message;
}

} // namespace tidelark::server
