// What the authentication service asks of the server. A refusal comes back as the result's `exception`.
#pragma once

#include "connection/accounts/auth_credentials.h"
#include "connection/commands/client_command.h"
#include "connection/http/request.h"
#include "connection/service_exception.h"
#include "engine/time/instant.h"

namespace tidelark {

struct CheckNetworkIdentityCommand : NonTransactionCommand {
    struct Params {
        SNID networkId = SNID::ANONYMOUS_DEVICE;
        std::string networkUserId;
    };
    struct Result {
        bool available = false;
    };
};

struct ConnectToNetworkCommand : NonTransactionCommand {
    struct Params {
        Ref<AuthCredentials> connectCredentials;
    };
    struct Result {
        Ref<ServiceException> exception;
    };
};

/// Has the server send a code by text message.
struct SendCodeCommand : NonTransactionCommand {
    struct Params {
        std::string phoneNumber;
    };
    struct Result {
        bool success = false;
        Instant expireTime;
        Ref<ServiceException> exception;
    };
};

struct StartAccountVerificationCommand : SendCodeCommand {};
struct StartAccountRecoveryCommand : SendCodeCommand {};

struct CompleteAccountVerificationCommand : NonTransactionCommand {
    struct Params {
        std::string code;
    };
    struct Result {
        Ref<ServiceException> exception;
    };
};

struct CompleteAccountRecoveryCommand : NonTransactionCommand {
    using Params = CompleteAccountVerificationCommand::Params;
    struct Result {
        std::string recoveredGuestToken;
        Ref<ServiceException> exception;
    };
};

struct UnverifyAccountCommand : NonTransactionCommand {
    struct Params {};
    struct Result {
        bool success = false;
        Ref<ServiceException> exception;
    };
};

struct UpgradeTokenRequest : ServiceRequest<Ref<AuthCredentials>> {
    explicit UpgradeTokenRequest(const AuthCredentials& credentials)
        : ServiceRequest("/api/auth/upgradeToken", toJson(credentials)) {}
};

struct GenerateTestJwtRequest : ServiceRequest<Ref<AuthCredentials>> {
    explicit GenerateTestJwtRequest(const NetworkIdentity& identity)
        : ServiceRequest("/api/auth/generateTestJwt", toJson(identity)) {}
};

} // namespace tidelark
