// The client's remote log, which the game uses in production, and the testers' commands, which no screen calls.
#pragma once

#include "connection/debug/debug_commands.h"
#include "engine/async/promise.h"

namespace tidelark {

class DebugServiceApi : public Object {
public:
    virtual Promise<bool> resetUser() = 0;
    virtual Promise<> serverLog(std::string message) = 0;
    virtual Promise<> setUserValue(std::string valueType, std::string subType, std::int64_t amount,
                                   std::string subType2) = 0;
    virtual Promise<Ref<FakeRewardCommand::Result>> fakeRewardCommand(std::string valueType, std::string subType,
                                                                      int amount) = 0;
    virtual Promise<> scheduleBattleCommand(int secsUntilStart) = 0;
    virtual Promise<> toggleH2HDebugForceCpuHoleOut(std::string matchId) = 0;
    /// Whether slow play is now on.
    virtual Promise<bool> toggleH2HDebugCpuSlowPlay(std::string matchId) = 0;
    virtual Promise<> resetFriendData() = 0;
    virtual Promise<Ref<MassCastCommand::Result>> massCast(std::string locationId, std::vector<std::string> boosts,
                                                           std::string fishId, int amount) = 0;
};

class DebugService : public DebugServiceApi {
public:
    /// `forgetUser` resets what the device keeps of a player whom the server has reset: sound settings and login.
    explicit DebugService(Action<> forgetUser) : _forgetUser(std::move(forgetUser)) {}

    /// Sends a line to the remote log of the registered service.
    static void logInfo(std::string info);

    Task<bool> resetUser() override;
    Promise<> serverLog(std::string message) override;
    Promise<> setUserValue(std::string valueType, std::string subType, std::int64_t amount,
                           std::string subType2) override;
    Promise<Ref<FakeRewardCommand::Result>> fakeRewardCommand(std::string valueType, std::string subType,
                                                              int amount) override;
    Promise<> scheduleBattleCommand(int secsUntilStart) override;
    Promise<> toggleH2HDebugForceCpuHoleOut(std::string matchId) override;
    Promise<bool> toggleH2HDebugCpuSlowPlay(std::string matchId) override;
    Promise<> resetFriendData() override;
    Promise<Ref<MassCastCommand::Result>> massCast(std::string locationId, std::vector<std::string> boosts,
                                                   std::string fishId, int amount) override;

private:
    Action<> _forgetUser;
};

} // namespace tidelark
