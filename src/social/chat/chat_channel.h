// One open chat channel: its subscription on the server, and its latest messages. Only the chat service uses it.
#pragma once

#include "engine/async/promise.h"
#include "social/chat/chat_commands.h"

namespace tidelark {

struct ChatChannelData;

class ChatChannel : public Object {
public:
    static constexpr size_t MAX_PAST_MESSAGES = 50;

    /// The callback is given the channel's id.
    ChatChannel(std::string channelId, Action<std::string> onMessagesChanged)
        : channelId(std::move(channelId)), _onMessagesChanged(std::move(onMessagesChanged)) {}

    /// A refusal is neither reported nor retried.
    void start();
    void stop();
    Task<Ref<SendChatMessageCommand::Result>> sendMessage(const ChatMessage& message) const;

    const ChatMessages& history() const { return chatHistory; }
    void addMessageToHistory(const Ref<ChatMessage>& message);
    /// The message with up to `numAround` on either side, newest first. Empty when it is not in the history.
    ChatMessages getMessageContext(const ChatMessage& message, int numAround) const;

private:
    void onChannelData(const ChatChannelData& data);
    ChatMessages::const_iterator find(const ChatMessage& message) const;

    std::string channelId;
    Action<std::string> _onMessagesChanged;
    /// The server has accepted the subscription.
    bool started = false;
    ChatMessages chatHistory;
};

} // namespace tidelark
