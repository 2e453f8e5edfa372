/*
 * Maps conf.json to RuntimeConfig: gameServerURL is read from "GameServerURL", the others under
 * their own names.
 */
#include "connection/config/runtime_config.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(RuntimeConfig) {
    FIELD_AS(gameServerURL, "GameServerURL");
    FIELDS(manifest, inMaintenanceMode);
}

} // namespace tidelark
