#include "social/friends/friend_login_subscription.h"

#include "core/time/time_util.h"
#include "social/friends/friend_service.h"

namespace tidelark {

std::vector<std::string> FriendLoginSubscription::getLoginsAndMarkSeen() {
    return std::exchange(notifyForFriends, {}).values_container();
}

void FriendLoginSubscription::unsubscribe() {
    if (_service) _service->removeLoginSubscription(this);
}

void FriendLoginSubscription::applyChanges(const std::vector<Change>& changes) {
    bool hasNews = false;
    for (const auto& change : changes) hasNews |= apply(change);
    if (hasNews) loginNotifyCallback();
}

bool FriendLoginSubscription::apply(const Change& change) {
    const Instant now = TimeUtil::now();
    const Instant* lastLogin = findValue(lastChecked, change.userId);
    if (!change.connected || (lastLogin && *lastLogin >= now - minUserNotificationInterval)) {
        notifyForFriends.erase(change.userId);
        return false;
    }
    lastChecked[change.userId] = now;
    return notifyForFriends.insert(change.userId).second;
}

} // namespace tidelark
