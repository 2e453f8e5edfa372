// Keeps the player's referral code current, and tells the server whom the player has invited.
#pragma once

#include "connection/commands/client_command.h"
#include "core/events/event_hub_event.h"
#include "core/startup/service_locator.h"
#include "services/player/user_views.h"

namespace tidelark {

struct ISidebandDataUpdatedEvent;

struct ReferralUserData {
    /// The player's own. It is also the friend code that others type.
    std::string code;
    /// The player whose invitation brought this one.
    std::optional<std::string> referrerUserId;
};

struct ReferralUserDataUpdatedEvent : EventHubEvent {
    Ref<ReferralUserData> referralUserData;
};

struct ReferUsersCommand : ClientCommand {
    struct Params {
        std::vector<std::string> userIdsReferred;
    };
};

class IReferralServiceSetupData {
public:
    virtual ~IReferralServiceSetupData() = default;
    /// Empty before login.
    virtual Ref<IUserHasReferralUserData> getUser() const = 0;
};

class ReferralServiceApi {
public:
    virtual ~ReferralServiceApi() = default;
    virtual Task<> sendReferUsers(std::vector<std::string> userIdsReferred) = 0;
};

class ReferralService final : public Object, public ReferralServiceApi, public ServiceLocator::IDestroy {
public:
    explicit ReferralService(Ref<IReferralServiceSetupData> setupData);
    void destroy() override;

    Task<> sendReferUsers(std::vector<std::string> userIdsReferred) override;

private:
    void handleSidebandData(const ISidebandDataUpdatedEvent& event);
    std::vector<ReferralUserDataUpdatedEvent> generateInitialStateEvents() const;

    Ref<IReferralServiceSetupData> _setupData;
    EventHubChannel<ReferralUserDataUpdatedEvent> _channel;
};

} // namespace tidelark
