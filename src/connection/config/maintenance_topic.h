// The topic "maintenance". Its announcements reach the maintenance service once the player's login data is known.
#pragma once

#include "connection/game_server_topic.h"

namespace tidelark {

struct MaintenanceStatus;

struct MaintenanceTopicMessage : ApplicationMessage {};

struct MaintenanceStatusUpdatedMessage : MaintenanceTopicMessage {
    Ref<MaintenanceStatus> maintenanceStatus;
    bool windowMismatch = false;
    bool passthroughUser = false;
};

class MaintenanceTopic : public GameServerTopic {
public:
    explicit MaintenanceTopic(GameServerProxy& serverProxy) : GameServerTopic(serverProxy, "maintenance") {}

    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;

private:
    void applyWhenLoggedIn();

    /// Announcements that came before the login began, in arrival order.
    std::vector<Ref<MaintenanceStatusUpdatedMessage>> _held;
};

} // namespace tidelark
