/*
 * Shares one ChatChannel among the subscriptions to the same channel id and hands them its history
 * whenever it changes. The first subscription opens the channel, the last one to leave closes it,
 * and sending requires an open one. Before a message goes to the server, its time is weighed
 * against recent sends, and one over the limit is shown to its sender only. Config events, heard
 * from the first login on, change which channels are disabled.
 */
#include "social/chat/chat_service.h"

#include "connection/accounts/auth_events.h"
#include "connection/config/ostrel_config.h"
#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/json/serializer.h"
#include "platform/log.h"

namespace tidelark {
namespace {

using SendResult = Ref<SendChatMessageCommand::Result>;
using ChannelNames = OrderedSet<std::string>;

/// Nothing for a text that is no list of names.
std::optional<ChannelNames> parseChannelNames(const std::string& text) {
    try {
        // An empty text gives no value, which leaves the present setting alone, whereas a list
        // without names is a value and clears it.
        return text.empty() ? std::nullopt : fromJsonText<std::optional<ChannelNames>>(text);
    } catch (const JsonError& error) {
        logWarning("ChatService: ignoring chatChannelsDisabled: {}", error.what());
        return std::nullopt;
    }
}

/// Phrases are numbered from 1, without gaps.
std::vector<Ref<InGameChatItem>> cannedPhrases(std::string_view idPrefix) {
    std::vector<Ref<InGameChatItem>> phrases;
    // The first missing translation ends the loop: with keys for 1, 2 and 4, only 1 and 2 are
    // returned.
    for (int number = 1;; ++number) {
        const auto id = fmt::format("{}{}", idPrefix, number);
        const auto locKey = "ingamechat." + id;
        if (!hasTranslation(locKey)) return phrases;
        phrases.emplace_back(makeRef<PreCannedTextChatItem>(id, translate(locKey)));
    }
}

} // namespace

ChatService::ChatService(Ref<IChatServiceSetupData> setupData) : setupData(std::move(setupData)) {
    // The lambda builds its event when called, so it reports the state of that moment and not that
    // of construction.
    chatEnabledUpdatedChannel = eventHub().registerPublisher<ChatDisabledUpdatedEvent>(
        this, [this] { return std::vector{disabledChannelsEvent()}; });
    eventHub().subscribe<BelUserLoginEvent>(this, &ChatService::onLogin);
}

void ChatService::destroy() {
    // Once the hub is gone there is nothing left to unsubscribe from.
    if (EventHub::instanceInvalid()) return;
    eventHub().unsubscribe(this);
    eventHub().unregisterPublisher<ChatDisabledUpdatedEvent>(this);
}

void ChatService::onLogin(const BelUserLoginEvent& event) {
    // An empty chatUser marks the first login, so later logins do not subscribe again. The test
    // must stay ahead of the assignment below.
    if (!chatUser) eventHub().subscribe<OstrelUpdatedEvent>(this, &ChatService::applyLiveConfiguration);
    chatUser = makeRef<ChatUser>(ChatUser{.id = event.user->getId()});
    // Name and picture are optional interfaces of the user; without them the fields stay empty.
    if (const auto named = as<IUserHasUsername>(event.user)) chatUser->name = named->getUsername();
    if (const auto pictured = as<IUserHasProfilePicURL>(event.user)) chatUser->imageUrl = pictured->getProfilePicURL();
}

void ChatService::applyLiveConfiguration(const OstrelUpdatedEvent& event) {
    if (const auto config = valueOr(event.unfilteredConfigs, "chatChannelsDisabled")) {
        const auto disabled = parseChannelNames(config->stringVal);
        // Compares without regard to order, so a list that is merely rearranged publishes no
        // event.
        if (disabled && !std::ranges::is_permutation(*disabled, chatChannelsDisabled)) {
            chatChannelsDisabled = *disabled;
            chatEnabledUpdatedChannel.publishEvent(disabledChannelsEvent()).done();
        }
    }
    if (const auto config = valueOr(event.unfilteredConfigs, "chatAlphaNumericOnly"))
        globalChatEmojiDisabled = config->boolVal;
}

bool ChatService::isChatChannelEnabled(ViewContext viewContext) const {
    if (viewContext == ViewContext::ALL) return true;
    // Any context other than ALL and BATTLE is governed by the "guilds" entry.
    return !chatChannelsDisabled.contains(viewContext == ViewContext::BATTLE ? "battle" : "guilds");
}

void ChatService::registerSubscription(const Ref<ChatChannelSubscription>& subscription) {
    const auto& channelId = subscription->channelId;
    auto node = valueOr(chatChannelNodes, channelId);
    if (!node) {
        node = chatChannelNodes[channelId] = makeRef<ChatChannelNode>();
        // The node is already in the map when the channel starts, so notifySubscribers can find it
        // from the first callback on.
        node->chatChannel = makeRef<ChatChannel>(channelId, Action<std::string>(this, &ChatService::notifySubscribers));
        node->chatChannel->start();
    }
    node->subscriptions.add(subscription);
    // A late subscriber gets the held messages at once instead of waiting for the next one. The
    // list may be empty.
    subscription->messagesUpdatedHandler(node->chatChannel->history());
}

void ChatService::unregisterSubscription(const Ref<ChatChannelSubscription>& subscription) {
    const auto node = valueOr(chatChannelNodes, subscription->channelId);
    if (!node) return;
    node->subscriptions.remove(subscription);
    // Other subscribers still need the channel. After the last one leaves, the history goes with
    // the node, and a later subscription begins with a new channel.
    if (!node->subscriptions.isEmpty()) return;
    node->chatChannel->stop();
    chatChannelNodes.erase(subscription->channelId);
}

void ChatService::notifySubscribers(const std::string& channelId) const {
    const auto node = valueOr(chatChannelNodes, channelId);
    if (!node) return;
    // Holding the channel itself keeps it alive during the callbacks, even if one of them removes
    // the last subscription.
    const auto showHistory = [channel = node->chatChannel](const Ref<ChatChannelSubscription>& subscription) {
        subscription->messagesUpdatedHandler(channel->history());
    };
    node->subscriptions.notifySubscribers({this, showHistory});
}

Task<SendResult> ChatService::sendMessage(const Ref<ChatChannelSubscription>& subscription,
                                          const Ref<ChatMessage>& message) {
    const auto node = subscription ? valueOr(chatChannelNodes, subscription->channelId) : nullptr;
    // Reported through the promise, so callers handle it in the same place as a failed send.
    if (!node) return Promise<SendResult>::rejected(Exception("Invalid chat subscription"));

    const Instant now = TimeUtil::now();
    if (isSpam(now)) {
        const auto result = showToSenderOnly(*node->chatChannel, message, now);
        // addMessageToHistory does not notify anyone by itself, so the sender would not see the
        // message without this.
        notifySubscribers(subscription->channelId);
        return Promise<SendResult>::resolved(result);
    }

    // Only messages that pass the check are recorded, so blocked attempts do not prolong the
    // block. The time counts even if the server then refuses.
    lastSubmitTimes.push_back(now);
    return node->chatChannel->sendMessage(*message).then(this, [this](const SendResult& result) {
        // The refusal still reaches the caller in the result; the event is sent in addition, for
        // the other listeners.
        if (result->exception && result->exception->errorCode == "CHAT_DISABLED")
            chatEnabledUpdatedChannel.publishEvent(disabledChannelsEvent()).done();
        return result;
    });
}

bool ChatService::isSpam(Instant now) {
    if (!enforceAnitSpam) return false;
    const auto limits = setupData->chatAntiSpamSettings();
    if (limits.empty()) return false;

    const auto within = [now](const AntiSpamParams& limit) {
        return [=](Instant sent) { return (now - sent).totalSeconds() <= limit.durationInSecs; };
    };
    // Times too old for the last limit are dropped for all of them, so the last limit must be the
    // one with the longest duration.
    std::erase_if(lastSubmitTimes, std::not_fn(within(limits.back())));
    return std::ranges::any_of(limits, [&](const AntiSpamParams& limit) {
        // With 3 allowed in 10 seconds and sends at 1, 4 and 8, a message at 9 is blocked. At 12
        // the first send is 11 seconds old, two remain, and the message passes.
        return std::ranges::count_if(lastSubmitTimes, within(limit)) >= limit.maxAllowed;
    });
}

SendResult ChatService::showToSenderOnly(ChatChannel& channel, const Ref<ChatMessage>& message, Instant now) {
    message->sender = chatUser;
    // Each held-back message needs its own id, or addMessageToHistory would drop the second one as
    // a duplicate of the first.
    message->id = --currentInvalidMessageId;
    message->timestamp = now;
    channel.addMessageToHistory(message);
    // The result carries no exception, so to the caller it looks like an accepted message.
    return makeRef<SendChatMessageCommand::Result>(message->id, now);
}

Ref<InGameChatData> ChatService::getInGameChatData() const {
    const auto catalogue = makeRef<InGameChatData>();
    auto& all = catalogue->allowableChatItems;
    auto& offered = catalogue->filteredAllowableChatItems;
    // Both lists refer to the same phrase objects; the private phrases below go into the full list
    // only.
    all = offered = cannedPhrases("chat-text-");
    std::ranges::copy(cannedPhrases("private-chat-text-"), std::back_inserter(all));

    // An emoji's id is its position in the configured list, starting at 0, so reordering that list
    // changes the ids.
    int emojiId = 0;
    for (const auto& imageUrl : setupData->inGameChatEmojis())
        offered.push_back(all.emplace_back(makeRef<EmojiChatItem>(emojiId++, imageUrl)));
    return catalogue;
}

} // namespace tidelark
