// The client's remote log, which the game uses in production, and the testers' commands, which no screen calls.
#pragma once

#include "connection/debug/debug_commands.h"
#include "engine/async/promise.h"

namespace tidelark {

class DebugServiceApi : public Object {
public:
    virtual Task<bool> resetUser() = 0;
    virtual Task<> serverLog(std::string message) = 0;
    virtual Task<> setUserValue(std::string valueType, std::string subType, std::int64_t amount,
                                std::string subType2) = 0;
    virtual Task<Ref<FakeRewardCommand::Result>> fakeRewardCommand(std::string valueType, std::string subType,
                                                                   int amount) = 0;
    virtual Task<> scheduleBattleCommand(int secsUntilStart) = 0;
    virtual Task<> toggleH2HDebugForceCpuHoleOut(std::string matchId) = 0;
    /// Whether slow play is now on.
    virtual Task<bool> toggleH2HDebugCpuSlowPlay(std::string matchId) = 0;
    virtual Task<> resetFriendData() = 0;
    virtual Task<Ref<MassCastCommand::Result>> massCast(std::string locationId, std::vector<std::string> boosts,
                                                        std::string fishId, int amount) = 0;
};

class DebugService : public DebugServiceApi {
public:
    /// `forgetUser` resets what the device keeps of a player whom the server has reset: sound settings and login.
    explicit DebugService(Action<> forgetUser) : _forgetUser(std::move(forgetUser)) {}

    /// Sends a line to the remote log of the registered service.
    static void logInfo(std::string info);

    Task<bool> resetUser() override;
    Task<> serverLog(std::string message) override;
    Task<> setUserValue(std::string valueType, std::string subType, std::int64_t amount, std::string subType2) override;
    Task<Ref<FakeRewardCommand::Result>> fakeRewardCommand(std::string valueType, std::string subType,
                                                           int amount) override;
    Task<> scheduleBattleCommand(int secsUntilStart) override;
    Task<> toggleH2HDebugForceCpuHoleOut(std::string matchId) override;
    Task<bool> toggleH2HDebugCpuSlowPlay(std::string matchId) override;
    Task<> resetFriendData() override;
    Task<Ref<MassCastCommand::Result>> massCast(std::string locationId, std::vector<std::string> boosts,
                                                std::string fishId, int amount) override;

private:
    Action<> _forgetUser;
};

} // namespace tidelark
