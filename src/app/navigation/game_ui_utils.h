// Moving between screens.
#pragma once

#include "platform/errors.h"

#include <typeindex>
#include <vector>

namespace tidelark {

// Gives static helpers for names, image paths and moves between screens. Only the image path is
// worked out; the rest end in notBuilt, so callers compile against them but get no name or move.
struct FishingLocation;
// A scoped enum declared this way has int beneath it, so it can be passed by value before its
// values are known.
enum class CurrencyType;

struct GameUIUtils {
    static std::string getPathForLocationImage(const FishingLocation& location);
    static std::string getLocalizedCurrencyName(CurrencyType type) { notBuilt("display names"); }
    static std::string getlocalizedLurePackName(const std::string& locPrefix, const std::string& id) {
        notBuilt("display names");
    }
    static std::string getlocalizedBoostPackName(const std::string& locPrefix, const std::string& id) {
        notBuilt("display names");
    }
    static std::string getlocalizedRodPackName(const std::string& locPrefix, const std::string& id,
                                               const std::string& level) {
        notBuilt("display names");
    }
    static void showRateUsModalIfAllowed() { notBuilt("the rating prompt"); }
    static void preloadMainMenuIfNecessary(const std::vector<std::type_index>& pendingUnloads = {}) {
        notBuilt("navigation");
    }
};

} // namespace tidelark
