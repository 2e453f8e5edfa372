// The texts of one language, as the server sends them and as they are kept on disk.
#pragma once

#include "engine/object/containers.h"

#include <optional>
#include <string>

namespace tidelark {

struct LocFileData {
    using Texts = OrderedMap<std::string, std::string>;

    std::optional<Texts> locData;
    /// The server's version of the table; zero for a built-in one.
    int64_t hashCode = 0;
};

} // namespace tidelark
