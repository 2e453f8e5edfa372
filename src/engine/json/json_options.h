// How records are read and written. The defaults are those of the wire.
#pragma once

#include "engine/json/json.h"

namespace tidelark {

struct JsonOptions {
    /// Both forms are always read.
    bool enumsAsNumbers = false;
    /// Absent members are written as null, and a null that is read empties its field.
    bool includeNulls = false;
    bool rejectUnknownMembers = false;
    JsonLayout layout = JsonLayout::Compact;

    static constexpr JsonOptions plain() { return {.enumsAsNumbers = true, .includeNulls = true}; }
    static constexpr JsonOptions indented() { return {.layout = JsonLayout::Indented}; }
};

} // namespace tidelark
