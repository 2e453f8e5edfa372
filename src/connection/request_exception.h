// How a failure to reach the server, or a refusal by it, is told. The fatal-error modal is chosen by its code.
#pragma once

#include "engine/time/instant.h"
#include "platform/errors.h"

namespace tidelark {

struct ServiceException;

class RequestException : public Exception {
public:
    enum class RequestErrorCode {
        UNKNOWN_ERROR,
        BACKEND_UNAVAILABLE,
        REQUEST_NOT_PROCESSED,
        RESPONSE_NOT_RECEIVED,
        INVALID_SESSION_ID,
        USER_SUSPENDED,
        SERVICE_ERROR,
        RESPONSE_HANDLING_ERROR,
        MAINTENANCE_MODE,
        TOTAL_USER_LIMIT_EXCEEDED,
        CONCURRENT_USER_LIMIT_EXCEEDED,
        UPGRADE_REQUIRED,
        VERSION_NOT_SUPPORTED,
        SESSION_NOT_FOUND,
        SESSION_EXPIRED,
        UNABLE_TO_LOGIN,
    };

    /// The message is the code's name.
    explicit RequestException(RequestErrorCode errorCode, Error cause = {});
    explicit RequestException(const std::string& message) : Exception(message) {}

    /// A RequestException or a UserSuspendedException. `serviceException` may be null.
    static Error createFromServiceException(const ServiceException* serviceException);

    RequestErrorCode errorCode = RequestErrorCode::UNKNOWN_ERROR;
};

using RequestErrorCode = RequestException::RequestErrorCode;

class UserSuspendedException : public RequestException {
public:
    explicit UserSuspendedException(std::optional<Instant> suspendedUntilDT)
        : RequestException(RequestErrorCode::USER_SUSPENDED), suspendedUntilDT(suspendedUntilDT) {}

    std::optional<Instant> suspendedUntilDT;
};

/// The server's outcome code. Only HTTP calls act on it.
enum class OOSCode {
    NONE,
    UNKNOWN,
    INVALID_REQUEST,
    SEQUENCE_OUT_OF_ORDER,
    SEQUENCE_REPEAT,
    WRONG_SESSION_SOURCE,
    INVALID_DATA,
    LOGIC_FAILURE,
    ATOMIC_ACTION_INCOMPLETE,
    FEATURE_LOCKED,
    NOT_IMPLEMENTED,
    NOT_READY,
    EXTERNAL_SERVICE_FAILURE,
    AUTH_FAILURE,
    TOO_LATE,
    SAVE_FAILED,
    ACTION_FAILED,
    REQUIREMENTS_NOT_MET,
    GAME_DISABLED,
    SERVICE_API_VERSION,
    FEATURE_DISABLED,
    USER_SUSPENDED,
    FORCE_RELOAD,
    SEASON_ROLLOVER,
    CLIENT_FORCED = 1000,
};

} // namespace tidelark
