// An error as the server words it, and the exception that carries one.
#pragma once

#include "platform/errors.h"

namespace tidelark {

struct ServiceException {
    std::string message;
    std::string errorCode;
    /// The service that failed.
    std::string serviceApi;
};

struct ServiceApiException : Exception {
    explicit ServiceApiException(const ServiceException& source);

    std::string errorCode;
};

} // namespace tidelark
