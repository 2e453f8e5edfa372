// Labels the elements of an array with the names of an enumeration.
#pragma once

#include "engine/describe/enums.h"

#include <cstddef>
#include <string>
#include <type_traits>

namespace tidelark::Tarsel {

template <class TargetEnumType>
    requires std::is_enum_v<TargetEnumType>
struct EnumAsIndex {
    static std::string labelOf(std::size_t index) { return enumName(TargetEnumType(index)); }
};

} // namespace tidelark::Tarsel
