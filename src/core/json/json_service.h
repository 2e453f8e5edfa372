// The one set of JSON settings that the connection, the services and the saved files share. Workers read it, so it
// is changed only at start-up and on a soft restart.
#pragma once

#include "engine/json/serializer.h"

namespace tidelark {

class JsonService {
public:
    static void reset() { jsonSerializerSettings = {}; }
    static JsonOptions& getJsonSerializerSettings() { return jsonSerializerSettings; }

    template <class T>
    static std::string serializeObject(const T& value, const JsonOptions& settings = jsonSerializerSettings) {
        return toJsonText(value, settings);
    }

    template <class T>
    static T deserializeObject(std::string_view text, const JsonOptions& settings = jsonSerializerSettings) {
        return fromJsonText<T>(text, settings);
    }

    /// Reads a text that has just failed once more, and puts where it fails in the debug log.
    template <class T>
    static void traceParseError(std::string_view text) {
        T value{};
        traceParseError(text, typeOf<T>(), &value);
    }

private:
    static void traceParseError(std::string_view text, const Type& type, void* value);

    static inline thread_local JsonOptions jsonSerializerSettings;
};

} // namespace tidelark
