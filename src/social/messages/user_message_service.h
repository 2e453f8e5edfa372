// Keeps the short notices that the server sends to the player current on the user record.
#pragma once

#include "connection/commands/client_command.h"
#include "core/events/event_hub_event.h"
#include "core/startup/service_locator.h"
#include "engine/time/instant.h"
#include "services/player/user_views.h"

namespace tidelark {

struct ISidebandDataUpdatedEvent;

struct UserMessageItem {
    std::string id;
    std::string name;
    Instant timestamp;
    std::string iconURL;
    std::string header;
    std::string description;
    bool isPlainText = false;
};

struct UserMessageData {
    std::vector<Ref<UserMessageItem>> messages;
};

struct UserMessagingUpdatedEvent : EventHubEvent {
    std::vector<Ref<UserMessageItem>> messages;
};

struct ClearUserMessageItemCommand : ClientCommand {
    struct Params {
        std::string messageId;
    };
    struct Result {
        bool success = false;
    };
};

class IUserMessageServiceSetupData {
public:
    virtual ~IUserMessageServiceSetupData() = default;
    /// Empty before login.
    virtual Ref<IUserHasUserMessageData> getUser() const = 0;
};

class UserMessageServiceApi {
public:
    virtual ~UserMessageServiceApi() = default;
    /// Rejected when the server did not clear it. The shortened list comes with a sideband.
    virtual Task<> clearUserMessage(const std::string& messageId) = 0;
};

class UserMessageService final : public Object, public UserMessageServiceApi, public ServiceLocator::IDestroy {
public:
    explicit UserMessageService(Ref<IUserMessageServiceSetupData> setupData);
    void destroy() override;

    Task<> clearUserMessage(const std::string& messageId) override;

private:
    void handleSidebandData(const ISidebandDataUpdatedEvent& event);
    std::vector<UserMessagingUpdatedEvent> generateInitialStateEvents() const;

    Ref<IUserMessageServiceSetupData> _setupData;
    EventHubChannel<UserMessagingUpdatedEvent> _channel;
};

} // namespace tidelark
