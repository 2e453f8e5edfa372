// What the user service publishes on the event hub. A new subscriber is told the present state first.
#pragma once

#include "core/events/event_hub.h"
#include "services/player/user.h"

namespace tidelark {

struct UserLoginEvent : EventHubEvent {
    Ref<User> user;
};

struct UserLevelUpdatedEvent : EventHubEvent {
    Ref<UserLevel> userLevel;
};

struct WalletUpdatedEvent : EventHubEvent {
    /// The player's own object.
    Ref<Wallet> wallet;
    /// A copy from before the change; in a replay, the same object as `wallet`.
    Ref<Wallet> prevWallet;
};

struct ClientSettingsUpdatedEvent : EventHubEvent {
    Ref<ClientSettings> clientSettings;
};

} // namespace tidelark
