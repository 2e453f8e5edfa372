// A JSON form of a type's own, given inside its description. Templates accept the same form.
//
//     DESCRIBE(Instant) { COPIED_WHOLE(); JSON_READER(readInstant); JSON_WRITER(writeInstant); }
//
// `T read(const Json&)` throws JsonError for what it cannot take; `Json write(const T&)` gives null for "absent".
// A type that also lists fields is still read from an object field by field: its reader is then a shorthand.
#pragma once

#include "engine/describe/describe.h"
#include "engine/json/json.h"

namespace tidelark {

struct JsonCodec {
    void (*read)(const Json& json, void* value) = nullptr;
    Json (*write)(const void* value) = nullptr;

    static const JsonCodec* of(const Type& type) { return static_cast<const JsonCodec*>(type.codec); }

    template <class T>
    static JsonCodec& attachedTo(Type& type) {
        // Process-wide: one a type, beside the type's table.
        static JsonCodec codec;
        type.codec = &codec;
        return codec;
    }
};

} // namespace tidelark

#define JSON_READER(...)                                                                                               \
    ::tidelark::JsonCodec::attachedTo<Described>(type).read = [](const ::tidelark::Json& source, void* target) {       \
        *static_cast<Described*>(target) = (__VA_ARGS__)(source);                                                      \
    }

#define JSON_WRITER(...)                                                                                               \
    ::tidelark::JsonCodec::attachedTo<Described>(type).write = [](const void* source) -> ::tidelark::Json {            \
        return (__VA_ARGS__)(*static_cast<const Described*>(source));                                                  \
    }
