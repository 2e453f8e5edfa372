// What a chat message can carry besides typed text: an emoji, a canned phrase or a notice about a guild.
#pragma once

#include "connection/accounts/bel_user.h"

namespace tidelark {

struct EmojiChatItem;
struct PreCannedTextChatItem;

struct InGameChatItem : Object {
    /// For logs.
    virtual std::string toString() const = 0;
    /// A notice about `user` in the player's language. Empty for the other items.
    virtual std::string getChatLoc(const std::string& user) const { return {}; }

    bool isEmoji() const;
    bool isPreCannedText() const;
    /// Empty for an item of another kind.
    Ref<EmojiChatItem> getEmojiChatItem();
    Ref<PreCannedTextChatItem> getPreCannedTextChatItem();
};

struct EmojiChatItem : InGameChatItem {
    EmojiChatItem() = default;
    EmojiChatItem(int id, std::string imageUrl) : id(id), imageUrl(std::move(imageUrl)) {}
    std::string toString() const override;

    int id = 0;
    std::string imageUrl;
};

struct PreCannedTextChatItem : InGameChatItem {
    PreCannedTextChatItem() = default;
    PreCannedTextChatItem(std::string id, std::string text) : id(std::move(id)), text(std::move(text)) {}
    std::string toString() const override { return "id " + id + " text " + text; }

    /// The phrase's key in the table "ingamechat".
    std::string id;
    /// Not on the wire: each player reads the phrase in their own language.
    std::string text;
};

/// A notice that says the same about any member.
class GuildNoticeChatItem : public InGameChatItem {
public:
    std::string toString() const override { return _text; }
    std::string getChatLoc(const std::string& user) const override;

protected:
    GuildNoticeChatItem(const char* text, const char* locKey) : _text(text), _locKey(locKey) {}

private:
    const char* _text;
    const char* _locKey;
};

struct GuildUserJoinedChatItem : GuildNoticeChatItem {
    GuildUserJoinedChatItem() : GuildNoticeChatItem("Joined the country club!", "guilds.chat-message-join") {}
};

struct GuildUserLeftChatItem : GuildNoticeChatItem {
    GuildUserLeftChatItem() : GuildNoticeChatItem("Left the country club!", "guilds.chat-message-leave") {}
};

struct GuildUserKickedChatItem : GuildNoticeChatItem {
    GuildUserKickedChatItem() : GuildNoticeChatItem("Kicked from the country club!", "guilds.chat-message-kicked") {}
};

struct GuildUserInvitedChatItem : GuildNoticeChatItem {
    GuildUserInvitedChatItem() : GuildNoticeChatItem("Invited to the country club!", "guilds.chat-message-invited") {}
};

struct GuildUserAcceptedChatItem : GuildNoticeChatItem {
    GuildUserAcceptedChatItem()
        : GuildNoticeChatItem("Accepted invite to the country club!", "guilds.chat-message-accepted") {}
};

struct GuildUserDeclinedChatItem : GuildNoticeChatItem {
    GuildUserDeclinedChatItem()
        : GuildNoticeChatItem("Declined invite to the country club!", "guilds.chat-message-declined") {}
};

struct GuildUserRoleChangedChatItem : InGameChatItem {
    std::string toString() const override;
    std::string getChatLoc(const std::string& user) const override;

    GuildRole oldRole = GuildRole::MEMBER;
    GuildRole newRole = GuildRole::MEMBER;
};

/// The quick-chat catalogue.
struct InGameChatData {
    /// Everything that a player may send.
    std::vector<Ref<InGameChatItem>> allowableChatItems;
    /// What the public quick-chat list offers.
    std::vector<Ref<InGameChatItem>> filteredAllowableChatItems;
};

} // namespace tidelark
