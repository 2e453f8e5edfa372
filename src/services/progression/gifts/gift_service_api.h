// Accepting coin gifts from friends, and sending them.
#pragma once

#include "core/events/event_hub_event.h"
#include "services/progression/gifts/gift_commands.h"

namespace tidelark {

/// Also raised when a pending gift becomes claimable, and for a new subscriber once there is a player.
struct UserGiftDataUpdatedEvent : EventHubEvent {
    Ref<GiftUserData> giftUserData;
};

class GiftServiceApi {
public:
    using FriendIds = std::optional<std::vector<std::string>>;
    /// By the friend's id. A failure for one friend is in that friend's node.
    using GiftResults = OrderedMap<std::string, AcceptAndSendGiftsCommand::ResultNode>;

    virtual ~GiftServiceApi() = default;

    virtual Task<GiftResults> sendInitialGifts(FriendIds friendUserIds) = 0;
    virtual Task<GiftResults> acceptAndSend(FriendIds friendUserIds) = 0;
    /// No gift has passed between the two yet.
    virtual bool isEligibleForInitialGift(const std::string& friendId) const = 0;
};

} // namespace tidelark
