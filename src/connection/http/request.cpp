#include "connection/http/request.h"

#include "connection/request_exception.h"
#include "connection/service_exception.h"
#include "engine/describe/describe.h"
#include "platform/log.h"

namespace tidelark {

struct ServiceResponse {
    OOSCode oosCode = OOSCode::NONE;
    Json result;
    Ref<ServiceException> exception;
};

DESCRIBE(ServiceResponse) {
    FIELD_AS(oosCode, "OOSCode");
    FIELDS(result, exception);
}

Json openServiceResponse(std::string_view text) {
    auto response = fromJsonText<ServiceResponse>(text);
    if (response.exception) RequestException::createFromServiceException(response.exception.get()).rethrow();
    if (response.oosCode != OOSCode::NONE)
        throw RequestException(fmt::format("Invalid oosCode {}", enumName(response.oosCode)));
    return std::move(response.result);
}

Error RequestServiceApi::asRequestFailure(const Error& error) {
    if (error.is<NonFatalException>() || error.is<RequestException>() || error.is<Cancelled>()) return error;
    logError("{}", error.message());
    return RequestException(RequestErrorCode::UNKNOWN_ERROR, error);
}

} // namespace tidelark
