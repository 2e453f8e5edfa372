// What the progression services share: each keeps its part of the player current from sidebands, and runs its
// feature's commands. A command changes nothing by itself; the new state comes in the response's sideband.
#pragma once

#include "core/events/event_hub.h"
#include "core/startup/service_locator.h"

namespace tidelark {

class ConnectionServiceApi;
class UserServiceApi;
struct SidebandData;
struct User;

class ProgressionService : public Object, public ServiceLocator::IDestroy {
public:
    void destroy() override;

protected:
    ProgressionService();

    /// Empty while nobody is logged in.
    Ref<User> user() const;
    /// Called only while there is a player.
    virtual void handleSidebandData(const SidebandData& sideband) = 0;

    Handle<ConnectionServiceApi> connectionService;
    Handle<UserServiceApi> userService;
};

} // namespace tidelark
