// Decides which parameters survive where a destination takes only so many.
#pragma once

#include "analytics/events/analytics_value.h"

namespace tidelark {

/// NONE is a field that no rule names.
enum class FieldPriorityLevel { DO_NOT_INCLUDE, LOW, MEDIUM, HIGH, NONE };

class FieldPriorityMap {
public:
    using FieldPrioritySet = OrderedSet<std::string>;

    FieldPriorityMap(std::initializer_list<std::pair<FieldPriorityLevel, FieldPrioritySet>> rules)
        : propertyListMap(rules) {}

    /// The first level that names it.
    FieldPriorityLevel getPriority(const std::string& name) const;
    /// The `limit` most important fields, as texts.
    OrderedMap<std::string, std::string> choose(const AnalyticsParameters& fields, std::size_t limit) const;

private:
    std::vector<std::pair<FieldPriorityLevel, FieldPrioritySet>> propertyListMap;
};

} // namespace tidelark
