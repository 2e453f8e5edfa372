/*
 * Maps chat messages and their payloads to their serialized form, and wraps a plain text or an
 * item in the matching payload. Code that needs a particular payload has to cast for it, as
 * inGameChatItem does.
 */
#include "social/chat/chat_message.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(ChatUser) {
    FIELDS(id, name, imageUrl);
}

DESCRIBE(ChatMessage::Payload) {
    POLYMORPHIC("type");
}

DESCRIBE(ChatMessage::TextPayload, ChatMessage::Payload) {
    FIELD(text);
}

DESCRIBE(ChatMessage::InGameChatItemPayload, ChatMessage::Payload) {
    // Tag and field name differ from the C++ names here, and both are part of the message format.
    TYPE_TAG("JsonNodePayload");
    FIELD_AS(inGameChatItem, "messageData");
}

DESCRIBE(ChatMessage) {
    FIELDS(id, sender, payload, timestamp, metadata);
}

DESCRIBE(ChatLoginCredentials) {
    FIELDS(userId, apiToken, name, profilePicUrl, openChannelPrefix, chatAppId);
}

// Sets the payload only: the id stays 0, and sender and timestamp stay empty until someone fills
// them in.
ChatMessage::ChatMessage(std::string text) {
    const auto textPayload = makeRef<TextPayload>();
    textPayload->text = std::move(text);
    payload = textPayload;
}

ChatMessage::ChatMessage(Ref<InGameChatItem> item) {
    const auto itemPayload = makeRef<InGameChatItemPayload>();
    itemPayload->inGameChatItem = std::move(item);
    payload = itemPayload;
}

Ref<InGameChatItem> ChatMessage::inGameChatItem() const {
    const auto itemPayload = as<InGameChatItemPayload>(payload);
    return itemPayload ? itemPayload->inGameChatItem : nullptr;
}

} // namespace tidelark
