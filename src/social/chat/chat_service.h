// Opens and closes chat channels for their subscribers, holds back spam, and follows the live chat switches.
#pragma once

#include "core/startup/service_locator.h"
#include "services/player/gamedata/anti_spam_params.h"
#include "social/chat/chat_channel.h"
#include "social/chat/chat_service_api.h"

namespace tidelark {

// Both events appear here only as references in handler signatures, so a declaration is enough.
// Code that reads their members must include the full definitions.
struct BelUserLoginEvent;
struct OstrelUpdatedEvent;

/// Both are empty until the static game data has arrived.
class IChatServiceSetupData {
public:
    // Virtual so that an implementation is destroyed correctly through a reference to this
    // interface.
    virtual ~IChatServiceSetupData() = default;
    /// The addresses of their pictures.
    virtual std::vector<std::string> inGameChatEmojis() const = 0;
    /// The last has the longest window.
    virtual std::vector<AntiSpamParams> chatAntiSpamSettings() const = 0;
};

// Everything hangs on chatChannelNodes, which maps a channel id to the one channel and all its
// subscribers. The live switches, the spam history and the view state belong to the service as a
// whole, not to a channel.
class ChatService final : public Object, public ChatServiceApi, public ServiceLocator::IDestroy {
public:
    // The lists behind setupData may still be empty at this point. Read them when they are needed,
    // since a copy taken during construction could stay empty.
    explicit ChatService(Ref<IChatServiceSetupData> setupData);
    void destroy() override;

    void registerSubscription(const Ref<ChatChannelSubscription>& subscription) override;
    void unregisterSubscription(const Ref<ChatChannelSubscription>& subscription) override;
    Task<Ref<SendChatMessageCommand::Result>> sendMessage(const Ref<ChatChannelSubscription>& subscription,
                                                          const Ref<ChatMessage>& message) override;

    // Resolves to an empty reference, so a caller must test the user before reading it.
    Task<Ref<ChatUser>> blockUser(const std::string&) override { return Promise<Ref<ChatUser>>::resolved({}); }
    Task<bool> reportUser(const std::string&, const std::string&) override { return Promise<bool>::resolved(true); }
    Task<std::vector<Ref<ChatUser>>> getBlockedUsers() override {
        return Promise<std::vector<Ref<ChatUser>>>::resolved({});
    }
    Task<> unblockUser(const std::string&) override { return Promise<>::resolved(); }

    bool isChatChannelEnabled(ViewContext viewContext) const override;
    bool isChatEmojiDisabled() const override { return globalChatEmojiDisabled; }
    ChatSettingChangeEvent onChatSettingChange() const override { return {}; }
    void setAnitSpamChecking(bool enforce) override { enforceAnitSpam = enforce; }
    void setDefaultViewState(DefaultViewState state) override { defaultViewState = state; }
    DefaultViewState getDefaultViewState() const override { return defaultViewState; }
    Ref<InGameChatData> getInGameChatData() const override;

private:
    // Several subscriptions to one id share a single channel, which is why the listeners are kept
    // beside it and not in it.
    struct ChatChannelNode {
        Ref<ChatChannel> chatChannel;
        SubscriptionList<ChatChannelSubscription> subscriptions;
    };

    void onLogin(const BelUserLoginEvent& event);
    void applyLiveConfiguration(const OstrelUpdatedEvent& event);
    // Carries the full set of disabled channels, not the difference from the previous one. A
    // listener can replace what it knew.
    ChatDisabledUpdatedEvent disabledChannelsEvent() const { return {.channelsDisabled = chatChannelsDisabled}; }
    void notifySubscribers(const std::string& channelId) const;
    /// Whether a message sent now would break a limit. Forgets the sends that no limit counts any more.
    bool isSpam(Instant now);
    Ref<SendChatMessageCommand::Result> showToSenderOnly(ChatChannel& channel, const Ref<ChatMessage>& message,
                                                         Instant now);

    Ref<IChatServiceSetupData> setupData;
    OrderedMap<std::string, Ref<ChatChannelNode>> chatChannelNodes;
    /// Empty before the first login.
    Ref<ChatUser> chatUser;
    OrderedSet<std::string> chatChannelsDisabled;
    bool globalChatEmojiDisabled = false;
    // Times of earlier sends, which isSpam compares with the limits. An entry matters until it has
    // left the longest window, which is that of the last setting.
    std::vector<Instant> lastSubmitTimes;
    std::int64_t currentInvalidMessageId = 0;
    // Starts as true, so checking has to be turned off explicitly through setAnitSpamChecking.
    bool enforceAnitSpam = true;
    // Held in memory only: a new service starts with OPEN again.
    DefaultViewState defaultViewState = DefaultViewState::OPEN;
    EventHubChannel<ChatDisabledUpdatedEvent> chatEnabledUpdatedChannel;
};

} // namespace tidelark
