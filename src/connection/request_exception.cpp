#include "connection/request_exception.h"

#include "connection/service_exception.h"
#include "engine/describe/describe.h"
#include "engine/time/date_time.h"
#include "engine/time/time_zone.h"

namespace tidelark {

DESCRIBE_ENUM(RequestErrorCode, UNKNOWN_ERROR, BACKEND_UNAVAILABLE, REQUEST_NOT_PROCESSED, RESPONSE_NOT_RECEIVED,
              INVALID_SESSION_ID, USER_SUSPENDED, SERVICE_ERROR, RESPONSE_HANDLING_ERROR, MAINTENANCE_MODE,
              TOTAL_USER_LIMIT_EXCEEDED, CONCURRENT_USER_LIMIT_EXCEEDED, UPGRADE_REQUIRED, VERSION_NOT_SUPPORTED,
              SESSION_NOT_FOUND, SESSION_EXPIRED, UNABLE_TO_LOGIN);

DESCRIBE_ENUM(OOSCode, NONE, UNKNOWN, INVALID_REQUEST, SEQUENCE_OUT_OF_ORDER, SEQUENCE_REPEAT, WRONG_SESSION_SOURCE,
              INVALID_DATA, LOGIC_FAILURE, ATOMIC_ACTION_INCOMPLETE, FEATURE_LOCKED, NOT_IMPLEMENTED, NOT_READY,
              EXTERNAL_SERVICE_FAILURE, AUTH_FAILURE, TOO_LATE, SAVE_FAILED, ACTION_FAILED, REQUIREMENTS_NOT_MET,
              GAME_DISABLED, SERVICE_API_VERSION, FEATURE_DISABLED, USER_SUSPENDED, FORCE_RELOAD, SEASON_ROLLOVER,
              CLIENT_FORCED);

RequestException::RequestException(RequestErrorCode errorCode, Error cause)
    : Exception(enumName(errorCode), std::move(cause)), errorCode(errorCode) {}

Error RequestException::createFromServiceException(const ServiceException* serviceException) {
    using enum RequestErrorCode;
    if (!serviceException) return RequestException(SERVICE_ERROR);

    if (serviceException->errorCode == enumName(USER_SUSPENDED)) {
        const auto until = OffsetDateTime::parseLenient(serviceException->message, TimeZone::device());
        return UserSuspendedException(until ? std::optional(until->toInstant()) : std::nullopt);
    }
    const ServiceApiException cause(*serviceException);
    for (const auto code : {INVALID_SESSION_ID, UPGRADE_REQUIRED, VERSION_NOT_SUPPORTED, MAINTENANCE_MODE})
        if (serviceException->errorCode == enumName(code)) return RequestException(code, cause);
    return RequestException(SERVICE_ERROR, cause);
}

} // namespace tidelark
