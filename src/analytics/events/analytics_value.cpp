/*
 * Turns parameter values into text, merges parameter maps and rounds numbers.
 */
#include "analytics/events/analytics_value.h"

#include "engine/strings/format.h"

#include <cmath>

namespace tidelark {
namespace {

struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    // Items are joined without spaces: "a" and "b" give "a,b".
    std::string operator()(const std::vector<std::string>& list) const { return fmt::to_string(fmt::join(list, ",")); }
    // Takes every type that has no exact overload above.
    std::string operator()(const auto& value) const { return invariantText(value); }
};

} // namespace

std::string AnalyticsValue::text() const {
    return std::visit(TextForm(), _value);
}

void CoreAnalyticsUtils::copyInto(AnalyticsParameters& target, const AnalyticsParameters& source) {
    for (const auto& [key, value] : source) target[key] = value;
}

std::string CoreAnalyticsUtils::getStringFromDictionary(const AnalyticsParameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters)
        if (!value.isNull()) text += fmt::format("[{}={}]", key, value.text());
    return text;
}

double roundedForAnalytics(double value) {
    // nearbyint follows the current rounding mode, by default halves to even: 0.125 becomes 12.5,
    // then 12, then 0.12, while 0.375 becomes 0.38.
    return std::nearbyint(value * 100) / 100;
}

} // namespace tidelark
