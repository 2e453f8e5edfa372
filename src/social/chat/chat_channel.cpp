/*
 * Holds a channel's subscription and a short history of its messages. Data from the topic goes
 * through onChannelData into addMessageToHistory, and the owner's callback then runs once per
 * batch. The history has one entry per message id, which is also how getMessageContext finds its
 * place.
 */
#include "social/chat/chat_channel.h"

#include "connection/connection_service_api.h"
#include "social/chat/chat_topic.h"

namespace tidelark {

void ChatChannel::start() {
    if (started) return;
    // Registered before the command is sent, so that data arriving right after the server accepts
    // finds its handler.
    getTopic<ChatTopic>()->registerSubscription(channelId, {this, &ChatChannel::onChannelData});
    runCommand<StartChatChannelSubscriptionCommand>({channelId})
        .then(this,
              [this](const Ref<StartChatChannelSubscriptionCommand::Result>& result) { started = !result->exception; })
        .catch_(noOwner, [] {})
        .done();
}

void ChatChannel::stop() {
    getTopic<ChatTopic>()->unregisterSubscription(channelId, {this, &ChatChannel::onChannelData});
    // The local handler is removed in any case, but the server is told only if it had accepted the
    // subscription.
    if (std::exchange(started, false)) runCommand<StopChatChannelSubscriptionCommand>({channelId}).done();
}

Task<Ref<SendChatMessageCommand::Result>> ChatChannel::sendMessage(const ChatMessage& message) const {
    return runCommand<SendChatMessageCommand>({channelId, message.payload, message.metadata});
}

void ChatChannel::onChannelData(const ChatChannelData& data) {
    for (const auto& message : data.messages) addMessageToHistory(message);
    _onMessagesChanged(channelId);
}

void ChatChannel::addMessageToHistory(const Ref<ChatMessage>& message) {
    constexpr std::string_view INSECURE_SCHEME = "http:";
    if (const auto& sender = message->sender; sender && sender->imageUrl.starts_with(INSECURE_SCHEME))
        sender->imageUrl.replace(0, INSECURE_SCHEME.size(), "https:");

    // The first copy of an id wins. As one call adds at most one message, dropping a single old
    // one is enough to keep the limit.
    if (find(*message) == chatHistory.end()) chatHistory.push_back(message);
    if (chatHistory.size() > MAX_PAST_MESSAGES) chatHistory.erase(chatHistory.begin());
}

ChatMessages ChatChannel::getMessageContext(const ChatMessage& message, int numAround) const {
    const auto found = find(message);
    if (found == chatHistory.end() || numAround < 0) return {};
    // Both ends are clamped to the history. With 5 messages, the wanted one at index 1 and
    // numAround 2, the range runs from 0 to 3.
    const auto first = found - std::min<std::ptrdiff_t>(numAround, found - chatHistory.begin());
    const auto last = found + std::min<std::ptrdiff_t>(numAround, chatHistory.end() - found - 1);
    // A reverse iterator refers to the element before its base, hence the + 1. The example yields
    // indexes 3, 2, 1, 0.
    return {std::make_reverse_iterator(last + 1), std::make_reverse_iterator(first)};
}

ChatMessages::const_iterator ChatChannel::find(const ChatMessage& message) const {
    return std::ranges::find_if(chatHistory, [&](const auto& held) { return held->id == message.id; });
}

} // namespace tidelark
