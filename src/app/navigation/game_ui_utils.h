// Moving between screens.
#pragma once

#include "platform/errors.h"

#include <typeindex>
#include <vector>

namespace tidelark {

struct FishingLocation;

struct GameUIUtils {
    static std::string getPathForLocationImage(const FishingLocation& location);
    static void showRateUsModalIfAllowed() { notBuilt("the rating prompt"); }
    static void preloadMainMenuIfNecessary(const std::vector<std::type_index>& pendingUnloads = {}) {
        notBuilt("navigation");
    }
};

} // namespace tidelark
