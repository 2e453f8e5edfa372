/*
 * Keeps the latest inbox list and publishes it again when the list or the player's message states
 * change. The topic delivers lists to handleUpdatedMessagingData, which merges changed messages
 * with cached ones, while sideband data replaces the player's states. Both paths end in
 * publishMessages, which stays silent until there is a list. News of a manifest has its own
 * channel, and a flag remembers it for later subscribers.
 */
#include "services/progression/inbox/messaging_service.h"

#include "assets/asset_manager.h"
#include "connection/connection_service_api.h"
#include "services/player/sideband_data.h"
#include "services/progression/inbox/messaging_commands.h"
#include "services/progression/inbox/messaging_topic.h"

namespace tidelark {

namespace {

void prefetchPictures(const std::vector<Ref<MessageItem>>& messages) {
    // Without a usable asset manager the list is still cached and published, just without
    // prefetching.
    if (AssetManager::instanceInvalid()) return;
    for (const auto& message : messages) {
        AssetManager::instance()->prefetchTextureIfNeeded(message->imageURL);
        AssetManager::instance()->prefetchTextureIfNeeded(message->iconURL);
    }
}

} // namespace

MessagingService::MessagingService() {
    // Both channels are registered before the topic subscriptions, so they exist by the time a
    // handler publishes to them.
    _messagesChannel =
        eventHub().registerPublisher<MessagingUpdatedEvent>(this, &MessagingService::initialMessageEvents);
    _manifestChannel =
        eventHub().registerPublisher<DLCManifestUpdatedEvent>(this, &MessagingService::initialManifestEvents);
    const auto topic = getTopic<MessagingTopic>();
    topic->initSubscription({this, &MessagingService::handleUpdatedMessagingData});
    topic->initManifestSubscription({this, &MessagingService::handleDLCManifestUpdatedMessage});
}

Task<> MessagingService::updateMessagingState(std::vector<std::string> messageIds) {
    return connectionService->runCommand<UpdateMessagingStateCommand>({messageIds});
}

Task<std::vector<Ref<RewardedItem>>> MessagingService::claimRewardMessageItem(std::string messageId) {
    const auto result = co_await connectionService->runCommand<ClaimRewardMessageItemCommand>({messageId});
    co_return result->rewardedItems;
}

std::vector<Ref<MOTDMessageItem>> MessagingService::getMotds() const {
    // The exception separates "no list yet" from a list without messages of the day, which gives
    // an empty result.
    if (!messagesCache) throw InvalidOperation("No messages have arrived yet");
    std::vector<Ref<MOTDMessageItem>> motds;
    for (const auto& message : *messagesCache)
        if (const auto motd = as<MOTDMessageItem>(message)) motds.push_back(motd);
    return motds;
}

MessagingService::OfferState MessagingService::getContextualOfferState(const Ref<User>& user,
                                                                       const std::string& storeItemId) const {
    // Testing isInitialized here keeps getMotds from throwing.
    if (storeItemId.empty() || !isInitialized()) return {};
    // Messages are tried in inbox order, so of two that offer the item the one listed first wins.
    for (const auto& motd : getMotds())
        if (motd->contextualOffer && motd->contextualOffer->storeItemIds.contains(storeItemId))
            return {valueOr(user->messagingUserStates, motd->id), motd};
    return {};
}

void MessagingService::handleUpdatedMessagingData(const MessagingData& messagingData) {
    // An update without ids changes nothing, whereas an empty list of ids empties the inbox.
    if (!messagingData.orderedIds) return;
    // Built apart from the cache, because cachedMessage still searches the old list during the
    // loop. If it throws, the old list stays in place.
    std::vector<Ref<MessageItem>> messages;
    for (const auto& id : *messagingData.orderedIds) {
        // With A and B cached, ids B, C and an update for C give the cached B and the new C; A
        // drops out.
        const auto updated = valueOr(messagingData.updatedMessages, id);
        messages.push_back(updated ? updated : cachedMessage(id));
    }
    messagesCache = messages;
    prefetchPictures(messages);
    publishMessages();
}

void MessagingService::handleDLCManifestUpdatedMessage() {
    // Set once and not reset, so that whoever subscribes later still gets the event from
    // initialManifestEvents.
    _manifestWasUpdated = true;
    _manifestChannel.publishEvent().done();
}

void MessagingService::handleSidebandData(const SidebandData& sideband) {
    if (!sideband.messagingUserState) return;
    // The states are replaced as a whole, not merged. Subscribers then get the unchanged list
    // again, as their cue to read the new states.
    user()->messagingUserStates = *sideband.messagingUserState;
    publishMessages();
}

Ref<MessageItem> MessagingService::cachedMessage(const std::string& id) const {
    if (messagesCache)
        for (const auto& message : *messagesCache)
            if (message->id == id) return message;
    throw KeyNotFound("The inbox lists a message that was never sent: " + id);
}

void MessagingService::publishMessages() {
    if (messagesCache) _messagesChannel.publishEvent({.messages = *messagesCache}).done();
}

std::vector<MessagingUpdatedEvent> MessagingService::initialMessageEvents() const {
    if (!messagesCache) return {};
    return {{.messages = *messagesCache}};
}

std::vector<DLCManifestUpdatedEvent> MessagingService::initialManifestEvents() const {
    if (!_manifestWasUpdated) return {};
    return {DLCManifestUpdatedEvent()};
}

} // namespace tidelark
