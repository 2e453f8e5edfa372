// The server's chat channels. One is open for as long as somebody subscribes to it.
#pragma once

#include "core/events/event_hub_event.h"
#include "core/events/subscription_list.h"
#include "social/chat/chat_commands.h"

namespace tidelark {

enum class DefaultViewState { OPEN, CLOSED };
enum class ViewContext { BATTLE, GUILDS, ALL };

struct ChatChannelSubscription : Subscription {
    /// Given the channel's whole history, at once and after each change.
    using MessagesUpdatedHandler = Action<ChatMessages>;

    explicit ChatChannelSubscription(std::string channelId, MessagesUpdatedHandler handler = {})
        : channelId(std::move(channelId)), messagesUpdatedHandler(std::move(handler)) {}

    const std::string channelId;
    MessagesUpdatedHandler messagesUpdatedHandler;
};

struct ChatDisabledUpdatedEvent : EventHubEvent {
    /// "battle", "guilds".
    OrderedSet<std::string> channelsDisabled;
};

using ChatSettingChangeEvent = Signal<>;

class ChatServiceApi : public Publisher<ChatChannelSubscription> {
public:
    /// A sent message joins the history when the server echoes it. One that comes too fast is shown to its sender only.
    virtual Task<Ref<SendChatMessageCommand::Result>> sendMessage(const Ref<ChatChannelSubscription>& subscription,
                                                                  const Ref<ChatMessage>& message) = 0;

    /// The server keeps no chat blocks or reports, so these four answer at once and change nothing.
    virtual Task<Ref<ChatUser>> blockUser(const std::string& userId) = 0;
    virtual Task<bool> reportUser(const std::string& userId, const std::string& chatContext) = 0;
    virtual Task<std::vector<Ref<ChatUser>>> getBlockedUsers() = 0;
    virtual Task<> unblockUser(const std::string& userId) = 0;

    virtual bool isChatChannelEnabled(ViewContext viewContext) const = 0;
    virtual bool isChatEmojiDisabled() const = 0;
    virtual ChatSettingChangeEvent onChatSettingChange() const = 0;
    virtual void setAnitSpamChecking(bool enforce) = 0;
    virtual void setDefaultViewState(DefaultViewState state) = 0;
    virtual DefaultViewState getDefaultViewState() const = 0;
    /// A new catalogue, in the present language.
    virtual Ref<InGameChatData> getInGameChatData() const = 0;
};

} // namespace tidelark
