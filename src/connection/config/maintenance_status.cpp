/*
 * Describes the maintenance status and its states by name for conversion.
 */
#include "connection/config/maintenance_status.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(MaintenanceState, SCHEDULED, LIMITED, STRICT);

DESCRIBE(MaintenanceStatus) {
    FIELD(state);
}

} // namespace tidelark
