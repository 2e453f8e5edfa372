/*
 * Turns the error text of a purchase response into a StoreException that holds the parsed code and
 * keeps the raw text in its cause.
 */
#include "services/progression/store/store_exception.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(StoreException::ErrorCode, PURCHASES_NOT_AVAILABLE, UNABLE_TO_FULFILL, INVALID_ITEM);

StoreException::StoreException(ErrorCode errorCode, Error cause)
    : Exception(enumName(errorCode), std::move(cause)), errorCode(errorCode) {}

StoreException StoreException::fromServerError(const std::string& errorText) {
    // A text that names none of the codes, such as "SOLD_OUT", becomes PURCHASES_NOT_AVAILABLE.
    return StoreException(parseEnum<ErrorCode>(errorText).value_or(ErrorCode::PURCHASES_NOT_AVAILABLE),
                          Exception(errorText));
}

} // namespace tidelark
