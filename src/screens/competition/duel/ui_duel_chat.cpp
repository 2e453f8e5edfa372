/*
 * Builds the quick-chat buttons from the chat catalogue, sends the pressed item to the duel
 * service and shows received messages in bubbles. A press travels from the button through the
 * callback given to setData into send. A bubble picks a message of its own player that has not
 * been shown, accepts it only as a catalogue emoji or a translatable phrase, and then raises
 * onChatBubbleShown. The bubbles share one history of shown ids, so a change to how ids are marked
 * affects both players. The panel's show and hide raise events for the scene and remember whether
 * the panel was open.
 */
#include "screens/competition/duel/ui_duel_chat.h"

#include "analytics/analytics_service_api.h"
#include "core/events/event_hub.h"
#include "core/localization/translate.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/templates/instantiate.h"
#include "engine/text/label.h"
#include "platform/log.h"
#include "services/player/client_settings.h"
#include "services/player/h2h/h2h_service_api.h"
#include "services/player/user.h"
#include "services/player/user_events.h"
#include "services/player/user_service_api.h"
#include "social/chat/chat_service_api.h"
#include "social/chat/in_game_chat_item.h"
#include "social/users/name_util.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {
namespace {

/// Longer than any phrase of the game's in any language.
constexpr int MAX_BUBBLE_LENGTH = 32;

/// The emoji's name, as its picture's file is called.
std::string emojiNameOf(std::string url) {
    // For emoji/wave.png this leaves wave.png, and the loop below makes it wave. An address
    // without a slash is kept whole.
    if (const auto slash = url.rfind('/'); slash != std::string::npos) url.erase(0, slash + 1);
    for (auto at = url.find(".png"); at != std::string::npos; at = url.find(".png")) url.erase(at, 4);
    return url;
}

/// The sender's game names the emoji, so only an address from this game's own catalogue is ever fetched.
Ref<EmojiChatItem> catalogueEmojiOf(const Handle<ChatServiceApi>& chat, const EmojiChatItem& sent) {
    // Without a chat service no emoji counts as known, and the bubble drops the message.
    if (!chat) return nullptr;
    const auto catalogue = chat->getInGameChatData();
    for (const auto& item : catalogue->allowableChatItems) {
        const auto known = item ? item->getEmojiChatItem() : nullptr;
        // A known id paired with a different address is no match.
        if (known && known->id == sent.id && known->imageUrl == sent.imageUrl) return known;
    }
    return nullptr;
}

} // namespace

DESCRIBE(ChatMessageItem, Component) {
    FIELDS(textField, emojiImage);
    METHODS(onPress);
}

DESCRIBE(UIDuelChatController::MainChatEvents) {
    FIELDS(allowChat, allowChatOpened, disableChat);
}

DESCRIBE(UIDuelChatController, Component) {
    FIELDS(mainChatEvents, onChatOnOff, chatItemTemplate, emojiTemplate);
    METHODS(show, hide, onChatToggled, onChatStateChange);
    NEEDS(h2HService, userService);
}

DESCRIBE(UIDuelChatBubble, Component) {
    FIELDS(messageField, emojiImage);
    NEEDS(chatService);
}

// A button

void ChatMessageItem::onCreate() {
    // Both start hidden, so setData has to reveal only the one that fits the item.
    if (textField) textField->node()->hide();
    if (emojiImage) emojiImage->node()->hide();
}

Task<> ChatMessageItem::setData(Ref<InGameChatItem> item, Action<Ref<InGameChatItem>> onPressed) {
    // Stored before the picture is awaited, so a press while it still loads already passes on the
    // right item.
    inGameChatItem = item;
    callback = std::move(onPressed);
    if (const auto phrase = item ? item->getPreCannedTextChatItem() : nullptr) {
        if (textField) {
            textField->node()->show();
            textField->setText(phrase->text);
        }
    } else if (const auto emoji = item ? item->getEmojiChatItem() : nullptr) {
        if (emojiImage) {
            emojiImage->node()->show();
            co_await emojiImage->setImageUrl(emoji->imageUrl);
        }
    } else {
        // A null item ends here too, because both lookups above then give null.
        throw Exception("ChatMessageItem does not support this type of chat item.");
    }
}

void ChatMessageItem::onPress() const {
    if (callback) callback(inGameChatItem);
}

// The panel

Task<> UIDuelChatController::init() {
    // The buttons send through this handle, so it is set before the first of them exists.
    h2hservice = h2HService.get();
    const auto chatData = h2hservice->getInGameChatData();

    std::vector<Task<>> buttons;
    for (const auto& item : chatData->filteredAllowableChatItems) {
        // An item whose template is not set gets no button.
        const auto& original = item->isPreCannedText() ? chatItemTemplate : emojiTemplate;
        if (!original) continue;
        const auto button = instantiate(original, original->node()->parent());
        // The tasks are collected and awaited together at the end, so one slow picture does not
        // hold up the creation of the other buttons.
        buttons.push_back(button->setData(item, {this, &UIDuelChatController::send}));
        button->node()->show();
    }
    const auto settings = userService->getUser()->clientSettings;
    // Raised only for a saved choice. Without one, listeners hear nothing from here.
    if (settings && settings->chatOnOff) onChatOnOff(*settings->chatOnOff);
    // The copies share a parent with their templates, which would otherwise stand among them as
    // extra buttons.
    if (chatItemTemplate) chatItemTemplate->node()->hide();
    if (emojiTemplate) emojiTemplate->node()->hide();
    co_await whenAll(buttons);
}

void UIDuelChatController::send(const Ref<InGameChatItem>& item) const {
    h2hservice->sendInGameChatMessage(item);
}

void UIDuelChatController::show() {
    // One show uses up the flag, so the panel reopens only if a hide since the last show found it
    // open.
    if (restoreChat) mainChatEvents.allowChatOpened();
    else mainChatEvents.allowChat();
    restoreChat = false;
}

void UIDuelChatController::hide() {
    // Set but not cleared here: a second hide may come after the panel has reported itself closed,
    // and must not forget that it was open.
    if (chatOpened) restoreChat = true;
    mainChatEvents.disableChat();
}

void UIDuelChatController::onChatToggled(bool isOn) {
    const auto service = userService.get();
    const auto settings = service->getUser()->clientSettings;
    // Without client settings there is nowhere to keep the choice, so the toggle is not saved.
    if (!settings) return;
    settings->chatOnOff = isOn;
    service->updateClientSettings(settings).done();
}

// A bubble

void UIDuelChatBubble::onStart() {
    // allowMessages starts false and only readSettings changes it, so the bubble stays silent
    // until a settings event arrives.
    eventHub().subscribe<ClientSettingsUpdatedEvent>(this, &UIDuelChatBubble::readSettings);
}

void UIDuelChatBubble::readSettings(const ClientSettingsUpdatedEvent& event) {
    // Missing settings and an unset choice both count as chat being on. Only a stored false mutes
    // the bubble.
    allowMessages = !event.clientSettings || event.clientSettings->chatOnOff.value_or(true);
}

bool UIDuelChatBubble::showNewMessageInList(const ChatMessages& chatMessages, const std::string& locationSent) {
    // Returning here leaves the shared history untouched, so a message that arrives while the
    // bubble is muted is not marked as shown.
    if (userId.empty() || chatMessages.empty() || !allowMessages) return false;

    // After a reload or a late join, only the newest can still appear.
    if (chatMessages.size() > messagesShown.size() + 1) {
        const auto lastId = chatMessages.back()->id;
        for (const auto& message : chatMessages)
            if (message->id != lastId) messagesShown.insert(message->id);
    }
    // The other player's messages are passed over without being marked, which leaves them for that
    // player's bubble.
    const auto found = std::ranges::find_if(chatMessages, [this](const Ref<ChatMessage>& message) {
        return message && !messagesShown.contains(message->id) && message->sender && message->sender->id == userId;
    });
    if (found == chatMessages.end()) return false;
    // A numbered message is marked before its content is checked, so one that is dropped below is
    // not tried again and does not hold back the sender's later ones.
    const auto& message = *found;
    // Only the game's own refusal for a bot is shown again; the server numbers every real message from 1, whatever its
    // sender is called.
    if (message->id > 0 || message->sender->name != "bot") messagesShown.insert(message->id);

    // The server passes on whatever the sender's game wrote, nothing included.
    if (!message->payload) {
        logWarning("UIDuelChatBubble: dropping message {}, which carries nothing", message->id);
        return false;
    }
    const auto item = message->inGameChatItem();
    const auto sentEmoji = item ? item->getEmojiChatItem() : nullptr;
    const auto emoji = sentEmoji ? catalogueEmojiOf(chatService.get(), *sentEmoji) : nullptr;
    if (sentEmoji && !emoji) {
        logWarning("UIDuelChatBubble: dropping message {}, an emoji not in the chat catalogue: {}", message->id,
                   sentEmoji->toString());
        return false;
    }
    // Of words, only the game's own phrases: the chat service leaves a phrase it does not know without text, and the
    // other player's game may send any id, or words of its own.
    const auto phrase = item ? item->getPreCannedTextChatItem() : nullptr;
    // A phrase with the id hello gives the key ingamechat.hello. The bubble shows the translation
    // of that key, not the text that came with the message.
    const auto phraseKey = phrase ? "ingamechat." + phrase->id : std::string();
    if (!emoji && (!phrase || phrase->text.empty() || !hasTranslation(phraseKey))) {
        logWarning("UIDuelChatBubble: dropping message {}, which is no phrase of the game's own", message->id);
        return false;
    }

    // The bubble is reused, and the message before may have been of the other kind.
    if (messageField) messageField->node()->hide();
    if (emojiImage) emojiImage->node()->hide();
    AnalyticsParameters parameters{{"MODE", "h2h"}, {"STAGE", locationSent}};
    if (emoji) {
        if (emojiImage) {
            emojiImage->node()->show();
            // The picture loads on its own, so the message counts as shown without waiting for it.
            emojiImage->setImageUrl(emoji->imageUrl).done();
        }
        parameters["EMOJI_NAME"] = emojiNameOf(emoji->imageUrl);
        parameters["EMOJI_IMAGE"] = emoji->imageUrl;
    } else {
        if (messageField) {
            messageField->node()->show();
            // On one line and cut short, so that the bubble keeps its size in every language.
            messageField->setPlainText(NameUtil::trimToLength(translate(phraseKey), MAX_BUBBLE_LENGTH));
        }
        // Analytics gets the message's own text, not the translated and shortened one in the
        // bubble.
        parameters["PHRASE"] = phrase->text;
    }
    postAnalytics("send-chat", parameters);
    // The signal is static, so a listener connects once and hears of messages from either player's
    // bubble.
    onChatBubbleShown(message);
    return true;
}

} // namespace tidelark
