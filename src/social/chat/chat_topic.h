// The topic "chat". It hands pushed messages to their channel, with each canned phrase in the local language.
#pragma once

#include "connection/game_server_topic.h"
#include "engine/async/callback.h"
#include "social/chat/chat_message.h"

namespace tidelark {

struct ChatChannelData {
    std::string channelId;
    ChatMessages messages;
    Ref<ServiceException> exception;
};

struct ChatTopicMessage : ApplicationMessage {};
struct ChatChannelUpdatedMessage : ChatTopicMessage, ChatChannelData {};

class ChatTopic : public GameServerTopic {
public:
    explicit ChatTopic(GameServerProxy& serverProxy) : GameServerTopic(serverProxy, "chat") {}

    /// A callback of the same object and method is added once.
    void registerSubscription(const std::string& channelId, const Action<ChatChannelData>& callback);
    void unregisterSubscription(const std::string& channelId, const Action<ChatChannelData>& callback);
    bool handleApplicationMessage(const Ref<ApplicationMessage>& message) override;
    /// The phrases are translated afresh when the next one arrives.
    void clearPreCannedChatIdTextMap() { preCannedChatIdTextMap.reset(); }

private:
    std::string localTextOf(const std::string& phraseId);

    OrderedMap<std::string, std::vector<Action<ChatChannelData>>> subscribers;
    std::optional<OrderedMap<std::string, std::string>> preCannedChatIdTextMap;
};

} // namespace tidelark
