#include "connection/accounts/auth_credentials.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(SNID, ANONYMOUS_DEVICE, FACEBOOK, APPLE);

DESCRIBE(AuthCredentials) {
    FIELDS(networkId, networkUserId, token);
}

DESCRIBE(NetworkIdentity) {
    FIELDS(socialNetworkId, socialNetworkUserId);
}

} // namespace tidelark
