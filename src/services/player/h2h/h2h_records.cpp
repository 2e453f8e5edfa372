/*
 * Lists the fields by which duel statistics, duel configuration and debug options are serialized;
 * the active match is a nested record holding its token.
 */
#include "services/player/h2h/h2h_records.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(H2HUserData::ActiveMatchData) {
    FIELD(matchToken);
}

DESCRIBE(H2HUserData) {
    FIELDS(activeMatch, wins, losses, trophies, maxTrophies);
}

DESCRIBE(H2HMatchConfig::Trophies) {
    FIELDS(win, loss);
}

DESCRIBE(H2HMatchConfig) {
    FIELD(veteranThreshold);
}

DESCRIBE(H2HDebugOptions) {
    FIELDS(forceFollowBot, genericLureSupport);
}

} // namespace tidelark
