// An object with the one member "value", in which the server wraps some lists.
#pragma once

#include "engine/describe/describe_template.h"

namespace tidelark {

template <class T>
struct JsonWrapper {
    T value{};

    DESCRIBE_TEMPLATE(JsonWrapper) { FIELD(value); }
};

} // namespace tidelark
