/*
 * Sends the remote log lines and the testers' commands through the registered connection service.
 * Most methods just pack their arguments into a command's Params and return its promise. Resetting
 * the user also clears local data afterwards, and the two duel switches share a helper that
 * unpacks the result.
 */
#include "connection/debug/debug_service.h"

#include "connection/connection_service_api.h"
#include "connection/service_exception.h"
#include "core/time/time_util.h"

namespace tidelark {

/// Whether slow play is on afterwards.
static Task<bool> setDuelOptions(const SetH2HMatchDebugOptionsCommand::Params& options) {
    return runCommand<SetH2HMatchDebugOptionsCommand>(options).then(
        noOwner, [](const Ref<SetH2HMatchDebugOptionsCommand::Result>& result) {
            // The command itself succeeded here; the refusal sits in its result. Turning it into a
            // rejection keeps callers from taking the default false for an answer.
            if (result->exception) return Promise<bool>::rejected(Exception(result->exception->message));
            return Promise<bool>::resolved(result->cpuSlowPlayEnabled);
        });
}

void DebugService::logInfo(std::string info) {
    // Static, so it looks up the registered service and does not need an instance at hand.
    getService<DebugServiceApi>()->serverLog(std::move(info)).done();
}

Task<bool> DebugService::resetUser() {
    co_await runCommand<ResetUserCommand>();
    // Runs only after the server has answered. If the command fails, this line is not reached and
    // the device keeps its data.
    _forgetUser();
    co_return true;
}

Task<> DebugService::serverLog(std::string message) {
    return runCommand<LogCommand>({std::move(message), TimeUtil::now()});
}

Task<> DebugService::setUserValue(std::string valueType, std::string subType, std::int64_t amount,
                                  std::string subType2) {
    // The values are matched by position, so their order must follow the fields of Params, where
    // subType2 comes after amount.
    return runCommand<SetUserValueCommand>({valueType, subType, amount, subType2});
}

Task<Ref<FakeRewardCommand::Result>> DebugService::fakeRewardCommand(std::string valueType, std::string subType,
                                                                     int amount) {
    return runCommand<FakeRewardCommand>({valueType, subType, amount});
}

Task<> DebugService::scheduleBattleCommand(int secsUntilStart) {
    return runCommand<ScheduleBattleCommand>({secsUntilStart});
}

Task<> DebugService::toggleH2HDebugForceCpuHoleOut(std::string matchId) {
    // The other option keeps its default of false, so each call flips one switch. The slow play
    // state that the helper returns is dropped here.
    return setDuelOptions({.matchId = matchId, .forceCpuHoleOutNextShot = true});
}

Task<bool> DebugService::toggleH2HDebugCpuSlowPlay(std::string matchId) {
    return setDuelOptions({.matchId = matchId, .toggleEnableCpuSlowPlay = true});
}

Task<> DebugService::resetFriendData() {
    return runCommand<ResetFriendDataCommand>();
}

Task<Ref<MassCastCommand::Result>> DebugService::massCast(std::string locationId, std::vector<std::string> boosts,
                                                          std::string fishId, int amount) {
    return runCommand<MassCastCommand>({locationId, boosts, fishId, amount});
}

} // namespace tidelark
