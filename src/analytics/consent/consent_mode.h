// The four kinds of use that a player can allow.
#pragma once

#include "engine/strings/format.h"

namespace tidelark {

struct ConsentMode {
    bool AnalyticsStorage = false;
    bool AdStorage = false;
    bool AdUserData = false;
    bool AdPersonalization = false;

    std::string ToString() const {
        return formatText("[\n\tanalyticsStorage: {0},\n\tadStorage: {1},\n\tadUserData: {2},\n"
                          "\tadPersonalization: {3}\n]",
                          AnalyticsStorage, AdStorage, AdUserData, AdPersonalization);
    }
    std::string ToStringCompact() const {
        return fmt::format("{:d}{:d}{:d}{:d}", AnalyticsStorage, AdStorage, AdUserData, AdPersonalization);
    }
};

/// "True", "False" or "Undetermined".
inline std::string consentText(std::optional<bool> consent) {
    return consent ? invariantText(*consent) : "Undetermined";
}

} // namespace tidelark
