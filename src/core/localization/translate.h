// Text in the player's language: translate("social.gifts", {{"count", formatNumber(count, "N0")}}).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tidelark {

/// The value of one {placeholder}.
struct Replacement {
    std::string name;
    std::string value;
};
using Replacements = std::vector<Replacement>;

/// A component that shows translated text, and redraws it when asked after the language or its table has changed.
struct ILocalization {
    virtual ~ILocalization() = default;
    virtual void localizeText() = 0;
};

/// Short for the LocManager's. Gives the key itself when there is no such text, or no manager.
std::string translate(std::string_view locKey, const Replacements& replacements = {});
bool hasTranslation(std::string_view locKey);

} // namespace tidelark
