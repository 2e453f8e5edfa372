// Polymorphic families: every described class below a POLYMORPHIC root belongs to that root's family.
#pragma once

#include "engine/describe/type.h"

namespace tidelark {

/// The member that names the class, or empty when `type` is in no family.
std::string_view discriminatorOf(const Type& type);
/// What that member says for `type`: its TYPE_TAG, else its name without any enclosing scope.
std::string_view tagOf(const Type& type);
/// `base` or the class below it that has this tag, or null.
const Type* findFamilyMember(const Type& base, std::string_view tag);

} // namespace tidelark
