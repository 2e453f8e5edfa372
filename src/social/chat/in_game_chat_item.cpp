/*
 * Describes the chat items for serialization and turns them into text. The item kind travels in
 * the field "type", and only data that differs between two items of a kind is listed as a field.
 * Log text is fixed English, while getChatLoc goes through the translation tables.
 */
#include "social/chat/in_game_chat_item.h"

#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/describe/enums.h"
#include "engine/strings/strings.h"

namespace tidelark {

DESCRIBE(InGameChatItem) {
    POLYMORPHIC("type");
}

DESCRIBE(EmojiChatItem, InGameChatItem) {
    FIELDS(id, imageUrl);
}

DESCRIBE(PreCannedTextChatItem, InGameChatItem) {
    FIELD(id);
}

// These six have no fields because the kind says it all: each default constructor supplies the log
// text and the translation key.
DESCRIBE(GuildUserJoinedChatItem, InGameChatItem) {}
DESCRIBE(GuildUserLeftChatItem, InGameChatItem) {}
DESCRIBE(GuildUserKickedChatItem, InGameChatItem) {}
DESCRIBE(GuildUserInvitedChatItem, InGameChatItem) {}
DESCRIBE(GuildUserAcceptedChatItem, InGameChatItem) {}
DESCRIBE(GuildUserDeclinedChatItem, InGameChatItem) {}

DESCRIBE(GuildUserRoleChangedChatItem, InGameChatItem) {
    FIELDS(oldRole, newRole);
}

bool InGameChatItem::isEmoji() const {
    return is<EmojiChatItem>(this);
}

bool InGameChatItem::isPreCannedText() const {
    return is<PreCannedTextChatItem>(this);
}

Ref<EmojiChatItem> InGameChatItem::getEmojiChatItem() {
    // The cast gives null for another kind, which becomes the empty reference that callers test
    // for.
    return dynamic_cast<EmojiChatItem*>(this);
}

Ref<PreCannedTextChatItem> InGameChatItem::getPreCannedTextChatItem() {
    return dynamic_cast<PreCannedTextChatItem*>(this);
}

std::string EmojiChatItem::toString() const {
    return fmt::format("id {} imageUrl {}", id, imageUrl);
}

std::string GuildNoticeChatItem::getChatLoc(const std::string& user) const {
    return translate(_locKey, {{"user", user}});
}

std::string GuildUserRoleChangedChatItem::toString() const {
    // Relies on the order of the GuildRole values: a higher value is the higher role.
    return (newRole > oldRole ? "Promoted to " : "Demoted to ") + enumName(newRole) + " role!";
}

std::string GuildUserRoleChangedChatItem::getChatLoc(const std::string& user) const {
    // The role name is translated first and then inserted into the sentence. MEMBER, for example,
    // is looked up as "guilds.role-member".
    const auto role = translate("guilds.role-" + toLower(enumName(newRole)));
    return translate(newRole > oldRole ? "guilds.chat-message-role-up" : "guilds.chat-message-role-down",
                     {{"user", user}, {"newRole", role}});
}

} // namespace tidelark
