// Collects the friends who come online, for one listener. A friend whose connection flickers is counted once.
#pragma once

#include "social/friends/friend_service_api.h"

namespace tidelark {

class FriendService;

class FriendLoginSubscription final : public IFriendLoginSubscription {
public:
    struct Change {
        std::string userId;
        bool connected = false;
    };

    FriendLoginSubscription(Handle<FriendService> service, Action<> loginNotifyCallback)
        : _service(std::move(service)), loginNotifyCallback(std::move(loginNotifyCallback)) {}

    std::vector<std::string> getLoginsAndMarkSeen() override;
    void unsubscribe() override;
    void applyChanges(const std::vector<Change>& changes);

private:
    static constexpr Duration minUserNotificationInterval = Duration::fromTicks(30 * ticksPerMinute);

    /// Whether there is now a login to tell that there was not before.
    bool apply(const Change& change);

    Handle<FriendService> _service;
    Action<> loginNotifyCallback;
    OrderedSet<std::string> notifyForFriends;
    OrderedMap<std::string, Instant> lastChecked;
};

} // namespace tidelark
