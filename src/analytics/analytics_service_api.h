// Where the game posts what the player does. A run may have no such service: look it up with safeGetService.
#pragma once

#include "engine/json/json.h"
#include "engine/object/containers.h"
#include "engine/object/object.h"

namespace tidelark {

using AnalyticsParameters = OrderedMap<std::string, Json>;

class AnalyticsServiceApi : public Object {
public:
    virtual void postGeneralEventWithDefaultUser(const std::string& eventName,
                                                 const AnalyticsParameters& parameters = {}) = 0;
};

} // namespace tidelark
