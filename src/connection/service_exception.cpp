#include "connection/service_exception.h"

#include "engine/describe/describe.h"

#include <fmt/format.h>

namespace tidelark {

DESCRIBE(ServiceException) {
    FIELDS(message, errorCode, serviceApi);
}

ServiceApiException::ServiceApiException(const ServiceException& source)
    : Exception(fmt::format("ServiceApiException: code={} message={}", source.errorCode, source.message)),
      errorCode(source.errorCode) {}

} // namespace tidelark
