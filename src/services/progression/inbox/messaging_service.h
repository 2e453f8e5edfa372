// The implementation of MessagingServiceApi. It also passes word of a new content manifest on to asset delivery.
#pragma once

#include "assets/bundles/bundle_manifest.h"
#include "services/progression/inbox/messaging_service_api.h"
#include "services/progression/progression_service.h"

namespace tidelark {

struct MessagingData;

// Receives the topic and sideband updates and answers callers from what they left behind. Only
// those handlers change the cached list; marking messages as seen or claiming a reward just sends
// a command and leaves the cache alone.
class MessagingService : public ProgressionService, public MessagingServiceApi {
public:
    MessagingService();

    bool isInitialized() const override { return messagesCache.has_value(); }
    Task<> updateMessagingState(std::vector<std::string> messageIds) override;
    Task<std::vector<Ref<RewardedItem>>> claimRewardMessageItem(std::string messageId) override;
    std::vector<Ref<MOTDMessageItem>> getMotds() const override;
    OfferState getContextualOfferState(const Ref<User>& user, const std::string& storeItemId) const override;

private:
    void handleUpdatedMessagingData(const MessagingData& messagingData);
    void handleDLCManifestUpdatedMessage();
    void handleSidebandData(const SidebandData& sideband) override;
    Ref<MessageItem> cachedMessage(const std::string& id) const;
    void publishMessages();
    std::vector<MessagingUpdatedEvent> initialMessageEvents() const;
    std::vector<DLCManifestUpdatedEvent> initialManifestEvents() const;

    // Empty until the first list arrives, which differs from a list with no messages.
    // isInitialized, publishMessages and initialMessageEvents rely on that difference.
    std::optional<std::vector<Ref<MessageItem>>> messagesCache;
    // Turns true with the first manifest message and stays true.
    bool _manifestWasUpdated = false;
    EventHubChannel<MessagingUpdatedEvent> _messagesChannel;
    EventHubChannel<DLCManifestUpdatedEvent> _manifestChannel;
};

} // namespace tidelark
