/*
 * Describes the two fields of the command's parameters, the event's name and its JSON, to the
 * engine.
 */
#include "analytics/hub/post_analytic_command.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(PostAnalyticCommand::Params) {
    FIELDS(eventName, parameters);
}

} // namespace tidelark
