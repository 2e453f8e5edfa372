// How records are read and written. The defaults are those of the wire.
#pragma once

#include "engine/json/json.h"

namespace tidelark {

/// Where a "$type" member names the class. It is looked up among the described classes only.
enum class JsonTypeNames { None, ForSubclasses, All };

inline constexpr std::string_view jsonClassMember = "$type";
/// Holds the elements of an array that has a type name.
inline constexpr std::string_view jsonElementsMember = "$values";

struct JsonOptions {
    /// Both forms are always read.
    bool enumsAsNumbers = false;
    /// Absent members are written as null, and a null that is read empties its field.
    bool includeNulls = false;
    bool rejectUnknownMembers = false;
    JsonTypeNames typeNames = JsonTypeNames::None;
    JsonLayout layout = JsonLayout::Compact;

    static constexpr JsonOptions plain() { return {.enumsAsNumbers = true, .includeNulls = true}; }
    static constexpr JsonOptions indented() { return {.layout = JsonLayout::Indented}; }
};

} // namespace tidelark
