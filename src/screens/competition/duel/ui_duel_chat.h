// Quick chat in a duel: the panel of canned phrases and emoji, its buttons, and the bubble beside each player.
#pragma once

#include "core/startup/needs.h"
#include "engine/object/containers.h"
#include "engine/scene/component.h"
#include "social/chat/chat_message.h"

namespace tidelark {

class ChatServiceApi;
class H2HServiceApi;
class Label;
class UserServiceApi;
class WebImage;
struct ClientSettingsUpdatedEvent;
struct InGameChatItem;

/// One button of the panel: a canned phrase or an emoji.
class ChatMessageItem : public Component {
public:
    Handle<Label> textField;
    Handle<WebImage> emojiImage;

    /// Fails for an item that is neither a phrase nor an emoji.
    Task<> setData(Ref<InGameChatItem> item, Action<Ref<InGameChatItem>> callback);
    void onPress() const;

    void onCreate() override;

private:
    DESCRIBED;

    Ref<InGameChatItem> inGameChatItem;
    Action<Ref<InGameChatItem>> callback;
};

/// The quick-chat panel of the duel's scene. The scene decides when it is offered.
class UIDuelChatController : public Component {
public:
    struct MainChatEvents {
        /// Offer it closed, offer it open, take it away.
        Event<> allowChat, allowChatOpened, disableChat;
    } mainChatEvents;
    Event<bool> onChatOnOff;
    Handle<ChatMessageItem> chatItemTemplate, emojiTemplate;

    Task<> init();
    void show();
    void hide();
    void onChatToggled(bool isOn);
    void onChatStateChange(bool isOpened) { chatOpened = isOpened; }

private:
    DESCRIBED;

    void send(const Ref<InGameChatItem>& item) const;

    Handle<H2HServiceApi> h2hservice;
    bool chatOpened = false;
    bool restoreChat = false;
    Needs<H2HServiceApi> h2HService;
    Needs<UserServiceApi> userService;
};

/// The speech bubble of one player. Each message is shown once, by whichever bubble belongs to its sender.
class UIDuelChatBubble : public Component {
public:
    /// For every message that any bubble shows.
    static inline thread_local Signal<Ref<ChatMessage>> onChatBubbleShown;

    Handle<Label> messageField;
    Handle<WebImage> emojiImage;

    /// Each match starts with an empty history.
    static void resetChatMessageHistory() { messagesShown = {}; }

    void setUserId(std::string id) { userId = std::move(id); }
    /// Shows the first of this player's messages that no bubble has shown yet. False when there was none to show.
    bool showNewMessageInList(const ChatMessages& chatMessages, const std::string& locationSent);

    void onStart() override;

private:
    DESCRIBED;

    void readSettings(const ClientSettingsUpdatedEvent& event);

    static inline thread_local OrderedSet<std::int64_t> messagesShown;

    std::string userId;
    bool allowMessages = false;
    Needs<ChatServiceApi> chatService;
};

} // namespace tidelark
