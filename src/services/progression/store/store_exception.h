// A purchase that the server refused.
#pragma once

#include "platform/errors.h"

namespace tidelark {

/// Its message is the name of its code.
struct StoreException : Exception {
    enum class ErrorCode { PURCHASES_NOT_AVAILABLE = 0, UNABLE_TO_FULFILL = 3, INVALID_ITEM = 4 };

    explicit StoreException(ErrorCode errorCode, Error cause = {});
    /// The server's text becomes the message of the cause.
    static StoreException fromServerError(const std::string& errorText);

    ErrorCode errorCode;
};

} // namespace tidelark
