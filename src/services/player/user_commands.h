// The user service's commands, and the topic on which the server changes the player's state unasked.
#pragma once

#include "connection/accounts/account_verification_code.h"
#include "connection/commands/client_command.h"
#include "connection/game_server_topic.h"
#include "services/player/records/targeted_ads_consent_state.h"

#include <map>

namespace tidelark {

struct ClientSettings;
struct User;
struct UserNotificationData;
struct UserSummary;

// The flags and codes come beside the user and not inside it; UserService copies those that belong
// to the player into the User at login.
struct UserLoginCommand : ClientCommand {
    struct Params {
        // Left unset, not empty, when the player has no code.
        std::optional<std::string> referralCode;
    };
    struct Result {
        Ref<User> user;
        Ref<UserNotificationData> userNotificationData;
        // Passed to the connection service once the social profile has been applied.
        int64_t maintenanceWindowId = 0;
        // Handed to the setup data along with the user's id.
        AccountVerificationCode accountVerificationStatus{};
        bool isNewUser = false;
        bool isInH2HFtue = false;
        TargetedAdsConsentCode targetedAdsConsentCode{};
    };
};

// Takes a list, so that the summary cache can load several players with one command.
struct UserSummaryCommand : NonTransactionCommand {
    struct Params {
        std::vector<std::string> userIds;
    };
    struct Result {
        // Keyed by user id.
        std::map<std::string, Ref<UserSummary>> userSummaries;
    };
};

// Carries the whole settings object, not just the changed fields.
struct UpdateClientSettingsCommand : ClientCommand {
    struct Params {
        Ref<ClientSettings> settings;
    };
};

struct UpdateTargetedAdsConsentStateCommand : ClientCommand {
    struct Params {
        bool allow = false;
        bool hasSeenGDPRModal = false;
    };
};

struct GetRadioTokenCommand : NonTransactionCommand {
    struct Params {
        std::string channel_name;
        int userId = 0;
    };
    struct Result {
        std::string token;
    };
};

struct UserStateUpdatedMessage : ApplicationMessage {
    // Kept as raw JSON here; UserTopic passes it on as it came.
    RawJson sideband;
};

class UserTopic : public GameServerTopic {
public:
    explicit UserTopic(GameServerProxy& proxy) : GameServerTopic(proxy, "user") {}
    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;
};

} // namespace tidelark
