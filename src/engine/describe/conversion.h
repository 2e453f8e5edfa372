// Passing a value of one type where another is wanted, as a wired event does: between numbers, between a number and
// an enumeration, any of those to text, into and out of an optional, and between references to related classes.
#pragma once

#include "engine/describe/type.h"

namespace tidelark {

bool canConvert(const Type& from, const Type& to);

/// A new value of type `to`. Throws InvalidArgument where canConvert is false.
RefBase convertValue(const Type& from, const void* value, const Type& to);

/// Copies between two values of one type. References are shared, not followed.
void copyValue(const Type& type, void* to, const void* from);

/// `argumentType` and `argument` are ignored when the method takes nothing.
void callMethod(const Method& method, Object& target, const Type* argumentType, const void* argument);

} // namespace tidelark
