// The player's inbox: news, messages of the day with their offers, and messages that carry a reward.
#pragma once

#include "core/events/event_hub_event.h"
#include "services/player/messages/message_item.h"

namespace tidelark {

struct MessagingUserState;
struct RewardedItem;
struct User;

/// The list or its display state has changed. A new subscriber gets one, once there is a list.
struct MessagingUpdatedEvent : EventHubEvent {
    std::vector<Ref<MessageItem>> messages;
};

class MessagingServiceApi {
public:
    using OfferState = std::pair<Ref<MessagingUserState>, Ref<MOTDMessageItem>>;

    virtual ~MessagingServiceApi() = default;

    /// A list has arrived.
    virtual bool isInitialized() const = 0;
    /// Reports the messages as seen.
    virtual Task<> updateMessagingState(std::vector<std::string> messageIds) = 0;
    virtual Task<std::vector<Ref<RewardedItem>>> claimRewardMessageItem(std::string messageId) = 0;
    /// Throws before the first list.
    virtual std::vector<Ref<MOTDMessageItem>> getMotds() const = 0;
    /// The first message of the day that offers the item, and the player's state for it. Either may be empty.
    virtual OfferState getContextualOfferState(const Ref<User>& user, const std::string& storeItemId) const = 0;
};

} // namespace tidelark
