#include "connection/accounts/auth_commands.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(CheckNetworkIdentityCommand::Params) {
    FIELDS(networkId, networkUserId);
}

DESCRIBE(CheckNetworkIdentityCommand::Result) {
    FIELD(available);
}

DESCRIBE(ConnectToNetworkCommand::Params) {
    FIELD(connectCredentials);
}

DESCRIBE(ConnectToNetworkCommand::Result) {
    FIELD(exception);
}

DESCRIBE(SendCodeCommand::Params) {
    FIELD(phoneNumber);
}

DESCRIBE(SendCodeCommand::Result) {
    FIELDS(success, expireTime, exception);
}

DESCRIBE(CompleteAccountVerificationCommand::Params) {
    FIELD(code);
}

DESCRIBE(CompleteAccountVerificationCommand::Result) {
    FIELD(exception);
}

DESCRIBE(CompleteAccountRecoveryCommand::Result) {
    FIELDS(recoveredGuestToken, exception);
}

DESCRIBE(UnverifyAccountCommand::Result) {
    FIELDS(success, exception);
}

} // namespace tidelark
