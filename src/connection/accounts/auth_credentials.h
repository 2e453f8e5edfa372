// Who a player is on a login network, and the proof of it.
#pragma once

#include <functional>
#include <string>

namespace tidelark {

/// A login network.
enum class SNID { ANONYMOUS_DEVICE = 0, FACEBOOK = 1, APPLE = 8 };

/// A guest's id and token are both the guest token, which is the account's only secret. Never log either.
struct AuthCredentials {
    SNID networkId = SNID::ANONYMOUS_DEVICE;
    std::string networkUserId;
    std::string token;
};

struct NetworkIdentity {
    SNID socialNetworkId = SNID::ANONYMOUS_DEVICE;
    std::string socialNetworkUserId;

    bool operator==(const NetworkIdentity&) const = default;
};

} // namespace tidelark

template <>
struct std::hash<tidelark::NetworkIdentity> {
    size_t operator()(const tidelark::NetworkIdentity& identity) const {
        return size_t(identity.socialNetworkId) * 397 ^ std::hash<std::string>()(identity.socialNetworkUserId);
    }
};
