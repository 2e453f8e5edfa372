/*
 * Routes each pushed channel update to the callbacks registered for its channel id. Before
 * delivery it drops empty messages and fills in the text of canned phrases, which arrive as ids
 * only. The texts come from a map built on first use from the chat service's catalogue and kept
 * until it is cleared.
 */
#include "social/chat/chat_topic.h"

#include "core/startup/service_locator.h"
#include "engine/describe/describe.h"
#include "social/chat/chat_service_api.h"

namespace tidelark {

DESCRIBE(ChatChannelUpdatedMessage, ApplicationMessage) {
    FIELDS(channelId, messages, exception);
}

static const TopicRegistration<ChatTopic> registration;

void ChatTopic::registerSubscription(const std::string& channelId, const Action<ChatChannelData>& callback) {
    if (auto& callbacks = subscribers[channelId]; !contains(callbacks, callback)) callbacks.push_back(callback);
}

void ChatTopic::unregisterSubscription(const std::string& channelId, const Action<ChatChannelData>& callback) {
    auto* callbacks = findValue(subscribers, channelId);
    if (!callbacks) return;
    std::erase(*callbacks, callback);
    // Drops the id with its last callback, so the map holds only channels that have listeners.
    if (callbacks->empty()) subscribers.erase(channelId);
}

bool ChatTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    const auto update = as<ChatChannelUpdatedMessage>(message);
    if (!update) return false;
    // A copy, so a callback may register or unregister while the loop below runs.
    const auto callbacks = valueOr(subscribers, update->channelId);
    // Still counts as handled, because the message was of this topic's kind.
    if (callbacks.empty()) return true;

    // Must come before the loop, which dereferences each message.
    std::erase(update->messages, Ref<ChatMessage>());
    for (const auto& chatMessage : update->messages)
        if (const auto phrase = as<PreCannedTextChatItem>(chatMessage->inGameChatItem()))
            phrase->text = localTextOf(phrase->id);
    for (const auto& callback : callbacks) callback(*update);
    return true;
}

std::string ChatTopic::localTextOf(const std::string& phraseId) {
    if (!preCannedChatIdTextMap) {
        const auto catalogue = getService<ChatServiceApi>()->getInGameChatData();
        auto& texts = preCannedChatIdTextMap.emplace();
        for (const auto& item : catalogue->allowableChatItems)
            if (const auto phrase = item->getPreCannedTextChatItem()) texts[phrase->id] = phrase->text;
    }
    // An id that the catalogue lacks yields an empty text.
    return valueOr(*preCannedChatIdTextMap, phraseId);
}

} // namespace tidelark
