#include "connection/accounts/bel_user.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(GuildRole, MEMBER, VICE_CAPTAIN, CAPTAIN, PRESIDENT);

DESCRIBE(CohortData) {
    FIELDS(cohortId, data, lastUpdated);
}

DESCRIBE(ExperimentUserData) {
    FIELD(cohorts);
}

} // namespace tidelark
