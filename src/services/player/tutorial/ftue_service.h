// Marks tutorial stages as done on the server, and keeps the player's set of them current.
#pragma once

#include "core/startup/service_locator.h"
#include "services/player/tutorial/ftue_service_api.h"

namespace tidelark {

class ConnectionServiceApi;
class UserServiceApi;
struct SidebandDataUpdatedEvent;

class FtueService : public Object, public FtueServiceApi, public ServiceLocator::IDestroy {
public:
    FtueService();
    void destroy() override;

    Task<bool> updateStage(std::string stage) override;
    Task<Ref<RewardedItem>> updateStageAndGetGrant(std::string stage) override;
    bool hasStage(const std::string& stage) const override;

private:
    void handleSidebandData(const SidebandDataUpdatedEvent& event);

    Handle<UserServiceApi> userService;
    Handle<ConnectionServiceApi> connectionService;
};

} // namespace tidelark
