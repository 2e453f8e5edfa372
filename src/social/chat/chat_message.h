// A chat message and its sender.
#pragma once

#include "social/chat/in_game_chat_item.h"

#include <optional>

namespace tidelark {

struct ChatUser {
    std::string id;
    std::string name;
    std::string imageUrl;
};

struct ChatMessage {
    struct Payload {
        virtual ~Payload() = default;
        virtual std::string toString() const = 0;
    };

    struct TextPayload : Payload {
        std::string toString() const override { return text; }

        std::string text;
    };

    struct InGameChatItemPayload : Payload {
        std::string toString() const override { return inGameChatItem ? inGameChatItem->toString() : ""; }

        Ref<InGameChatItem> inGameChatItem;
    };

    ChatMessage() = default;
    explicit ChatMessage(std::string text);
    explicit ChatMessage(Ref<InGameChatItem> item);

    /// The item of an in-game payload. Empty for any other.
    Ref<InGameChatItem> inGameChatItem() const;

    /// Given by the server. Negative for a message that was held back as spam.
    std::int64_t id = 0;
    Ref<ChatUser> sender;
    Ref<Payload> payload;
    std::optional<Instant> timestamp;
    /// The sender's own context, carried unchanged.
    std::optional<OrderedMap<std::string, Json>> metadata;
};

/// Oldest first.
using ChatMessages = std::vector<Ref<ChatMessage>>;

struct ChatLoginCredentials {
    std::string userId;
    std::string apiToken;
    std::string name;
    std::string profilePicUrl;
    std::string openChannelPrefix;
    std::string chatAppId;
};

} // namespace tidelark
