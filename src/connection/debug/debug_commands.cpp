/*
 * Describes the fields of the debug commands' parameters and results, which ConnectionServiceApi
 * converts to and from JSON. A field added to one of these structs must be listed here too.
 */
#include "connection/debug/debug_commands.h"

#include "connection/service_exception.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(LogCommand::Params) {
    FIELDS(message, clientTime);
}

DESCRIBE(SetUserValueCommand::Params) {
    FIELDS(valueType, subType, amount, subType2);
}

DESCRIBE(ScheduleBattleCommand::Params) {
    FIELD(secsUntilStart);
}

DESCRIBE(SetH2HMatchDebugOptionsCommand::Params) {
    FIELDS(matchId, forceCpuHoleOutNextShot, toggleEnableCpuSlowPlay);
}

// A refusal arrives inside an otherwise successful result, so whoever reads it must check
// exception before cpuSlowPlayEnabled.
DESCRIBE(SetH2HMatchDebugOptionsCommand::Result) {
    FIELDS(cpuSlowPlayEnabled, exception);
}

DESCRIBE(FakeRewardCommand::Params) {
    FIELDS(valueType, subType, amount);
}

DESCRIBE(FakeRewardCommand::Result) {
    FIELDS(rewardedItem, fishPacks);
}

DESCRIBE(MassCastCommand::Params) {
    FIELDS(locationId, boosts, fishId, amount);
}

DESCRIBE(MassCastCommand::Result) {
    FIELD(castResults);
}

} // namespace tidelark
