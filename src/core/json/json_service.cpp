/*
 * Repeats a failed read into a throwaway value, only to log the error, which does not reach the
 * caller.
 */
#include "core/json/json_service.h"

#include "platform/log.h"

namespace tidelark {

void JsonService::traceParseError(std::string_view text, const Type& type, void* value) {
    try {
        readJson(Json::parse(text), type, value, jsonSerializerSettings);
    } catch (const std::exception& error) {
        logDebug("JsonService: {}", error.what());
    }
}

} // namespace tidelark
