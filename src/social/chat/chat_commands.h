// The commands that open a chat channel, write to it and close it.
#pragma once

#include "connection/commands/client_command.h"
#include "connection/service_exception.h"
#include "social/chat/chat_message.h"

namespace tidelark {

struct SendChatMessageCommand : NonTransactionCommand {
    struct Params {
        std::string channelId;
        Ref<ChatMessage::Payload> payload;
        std::optional<OrderedMap<std::string, Json>> metadata;
    };
    struct Result {
        std::int64_t sentMessageId = 0;
        Instant sentMessageTimestamp;
        /// Set when the server refuses.
        Ref<ServiceException> exception;
    };
};

struct StartChatChannelSubscriptionCommand : NonTransactionCommand {
    struct Params {
        std::string channelId;
    };
    struct Result {
        Ref<ServiceException> exception;
    };
};

struct StopChatChannelSubscriptionCommand : NonTransactionCommand {
    using Params = StartChatChannelSubscriptionCommand::Params;
};

} // namespace tidelark
