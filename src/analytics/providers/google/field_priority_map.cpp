/*
 * Fields are ranked by walking an ordered rule list, and choose() then fills its result level by
 * level until the limit is reached.
 */
#include "analytics/providers/google/field_priority_map.h"

namespace tidelark {

FieldPriorityLevel FieldPriorityMap::getPriority(const std::string& name) const {
    for (const auto& [level, propertySet] : propertyListMap)
        if (propertySet.contains(name)) return level;
    // Not an exclusion: choose() still takes such fields, after the LOW ones.
    return FieldPriorityLevel::NONE;
}

OrderedMap<std::string, std::string> FieldPriorityMap::choose(const AnalyticsParameters& fields,
                                                              std::size_t limit) const {
    using enum FieldPriorityLevel;
    OrderedMap<std::string, std::string> chosen;
    // DO_NOT_INCLUDE is absent here, so those fields are dropped even when there is room. With a
    // limit of 3, two HIGH and two MEDIUM fields yield both HIGH ones and one MEDIUM.
    for (const auto level : {HIGH, MEDIUM, LOW, NONE})
        for (const auto& [name, value] : fields)
            if (chosen.size() < limit && getPriority(name) == level) chosen[name] = value.text();
    return chosen;
}

} // namespace tidelark
