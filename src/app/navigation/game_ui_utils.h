// Moving between screens.
#pragma once

#include "platform/errors.h"

#include <typeindex>
#include <vector>

namespace tidelark {

struct GameUIUtils {
    static void preloadMainMenuIfNecessary(const std::vector<std::type_index>& pendingUnloads = {}) { notBuilt("navigation"); }
};

} // namespace tidelark
