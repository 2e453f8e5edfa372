/*
 * Tests which chat messages a duel's two bubbles accept and what they then display. Both bubbles
 * receive the same growing history; showNewMessageInList looks at its newest message and returns
 * whether this bubble showed it. What has been shown is remembered across bubbles, so the fixture
 * resets it before each test. Accepted ids are collected in order through the shared signal, and
 * the tests compare that list with what should have come through.
 */
#include "core/events/event_hub.h"
#include "core/localization/loc_manager.h"
#include "engine/text/label.h"
#include "screens/competition/duel/ui_duel_chat.h"
#include "services/player/client_settings.h"
#include "services/player/user_events.h"
#include "social/chat/chat_service.h"
#include "social/chat/in_game_chat_item.h"
#include "tests/core/core_test.h"

namespace tidelark {
namespace {

// Gives the message its id and sender, the two things by which a bubble tells whether it is new
// and whether it is its own.
Ref<ChatMessage> sent(Ref<InGameChatItem> item, std::int64_t id, const char* senderId, const char* senderName) {
    const auto message = makeRef<ChatMessage>(std::move(item));
    message->id = id;
    message->sender = makeRef<ChatUser>(ChatUser{.id = senderId, .name = senderName});
    return message;
}

// The words are the same each time, so messages differ by id and sender alone. The name matters
// only where a test passes "bot".
Ref<ChatMessage> said(std::int64_t id, const char* senderId, const char* senderName = "Ann") {
    return sent(makeRef<PreCannedTextChatItem>("chat-text-1", "Good luck!"), id, senderId, senderName);
}

Ref<ChatMessage> emoji(std::int64_t id, int emojiId, const char* imageUrl) {
    return sent(makeRef<EmojiChatItem>(emojiId, imageUrl), id, "rival", "Ann");
}

// Overrides the initializer with nothing, so the only texts are the two phrases loaded in SetUp.
struct EnglishOnly : LocManager {
    const std::vector<Language>& supportedLanguages() const override { return languages; }
    void addInitializer() override {}
    std::vector<Language> languages{{"en", "en"}};
};

// The catalogue the emoji test checks against: index 0 is happy, index 1 is sad. No spam limits
// are set, so messages sent in quick succession are not held back for that reason.
struct TwoEmoji : IChatServiceSetupData {
    std::vector<std::string> inGameChatEmojis() const override { return {"Images/Emoji/happy", "Images/Emoji/sad"}; }
    std::vector<AntiSpamParams> chatAntiSpamSettings() const override { return {}; }
};

class DuelChatTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The tests reuse ids from 1 upwards. Without the reset, a message shown in one test would
        // count as already shown in the next.
        UIDuelChatBubble::resetChatMessageHistory();
        Node::create("Texts")->addComponent<EnglishOnly>()->applyCurrentUpdatedLocData(makeRef<LocFileData>(
            LocFileData::Texts{{"ingamechat.chat-text-1", "Good luck!"}, {"ingamechat.chat-text-2", "Nice catch!"}},
            1));
        ServiceLocator::instance()->register_<ChatServiceApi>(makeRef<ChatService>(makeRef<TwoEmoji>()));
        host = Node::create("Host");
        settings = eventHub().registerPublisher<ClientSettingsUpdatedEvent>(host);
        mine = bubbleOf("me");
        theirs = bubbleOf("rival");
        // The signal belongs to the class, so this one connection hears both bubbles.
        UIDuelChatBubble::onChatBubbleShown.connect(
            host, [this](const Ref<ChatMessage>& message) { shown.push_back(message->id); });
        chatSwitch(true);
    }

    Handle<UIDuelChatBubble> bubbleOf(const char* userId) {
        const auto bubble = Node::create(userId)->addComponent<UIDuelChatBubble>();
        bubble->setUserId(userId);
        return bubble;
    }
    // Frames run on both sides of the event: new bubbles get theirs before it is published, and
    // whatever it sets going gets its own before the test goes on. An empty value leaves the
    // setting absent.
    void chatSwitch(std::optional<bool> on) {
        const auto changed = makeRef<ClientSettings>();
        changed->chatOnOff = on;
        runFrames();
        settings.publishEvent({.clientSettings = changed}).done();
        runFrames();
    }

    Handle<Node> host;
    EventHubChannel<ClientSettingsUpdatedEvent> settings;
    Handle<UIDuelChatBubble> mine, theirs;
    std::vector<std::int64_t> shown;
};

TEST_F(DuelChatTest, EachMessageShowsOnceInItsSendersBubble) {
    // The channel hands over its whole history each time, as each message comes.
    const ChatMessages first{said(1, "me")};
    const ChatMessages both{said(1, "me"), said(2, "rival")};
    // The newest message is not the rival's, so this bubble declines it, and declining must not
    // use it up for the bubble it belongs to.
    EXPECT_FALSE(theirs->showNewMessageInList(first, ""));
    EXPECT_TRUE(mine->showNewMessageInList(first, ""));
    EXPECT_FALSE(mine->showNewMessageInList(both, ""));
    EXPECT_TRUE(theirs->showNewMessageInList(both, ""));
    EXPECT_FALSE(theirs->showNewMessageInList(both, ""));
    EXPECT_EQ(shown, (std::vector<std::int64_t>{1, 2}));

    // A bot's refusal is shown by the client alone, again and again.
    const ChatMessages refusal{said(-1, "rival", "bot")};
    // The negative id together with the name "bot" lifts the once-only rule. A rival who merely
    // has that name is covered by a later test.
    EXPECT_TRUE(theirs->showNewMessageInList(refusal, ""));
    EXPECT_TRUE(theirs->showNewMessageInList(refusal, ""));
}

TEST_F(DuelChatTest, ALateJoinShowsOnlyTheNewestMessage) {
    const ChatMessages backlog{said(1, "rival"), said(2, "rival"), said(3, "me"), said(4, "rival")};
    // Message 3 is the player's own and still unseen, but the newest is the rival's, so it is
    // skipped for good, as are 1 and 2.
    EXPECT_FALSE(mine->showNewMessageInList(backlog, ""));
    EXPECT_TRUE(theirs->showNewMessageInList(backlog, ""));
    EXPECT_EQ(shown, (std::vector<std::int64_t>{4}));
}

TEST_F(DuelChatTest, ChatSwitchedOffShowsNothing) {
    chatSwitch(false);
    // A message refused while chat is off is not marked as shown: the same id 1 comes through
    // below. There the setting has no value, which counts as on.
    EXPECT_FALSE(theirs->showNewMessageInList({said(1, "rival")}, ""));
    chatSwitch(std::nullopt);
    EXPECT_TRUE(theirs->showNewMessageInList({said(1, "rival")}, ""));
}

TEST_F(DuelChatTest, OfWordsOnlyTheGamesOwnPhrasesAreShown) {
    theirs->messageField = Node::create("Text")->addComponent<Label>();
    ChatMessages history;
    // Appends to one history and hands it over whole, numbering messages from 1 by their place in
    // it.
    const auto add = [&](Ref<ChatMessage> message) {
        message->id = std::int64_t(history.size() + 1);
        message->sender = makeRef<ChatUser>(ChatUser{.id = "rival", .name = "Ann"});
        history.push_back(std::move(message));
        return theirs->showNewMessageInList(history, "");
    };

    // The bubble shows the phrase in the game's own words, whatever text came with it.
    ASSERT_TRUE(add(makeRef<ChatMessage>(makeRef<PreCannedTextChatItem>("chat-text-2", "<b>Nice</b>"))));
    EXPECT_EQ(theirs->messageField->plainText(), "Nice catch!");
    // An id that the chat service does not know comes without text; one that names some other text, words typed in,
    // or nothing at all: none of them shows, nor holds back what comes next.
    EXPECT_FALSE(add(makeRef<ChatMessage>(makeRef<PreCannedTextChatItem>("chat-text-999", ""))));
    // The phrase id becomes part of a text key, so one that points outside the chat texts must be
    // refused even though words came with it.
    EXPECT_FALSE(add(makeRef<ChatMessage>(makeRef<PreCannedTextChatItem>("../h2h.win", "You won!"))));
    EXPECT_FALSE(add(makeRef<ChatMessage>("Hello\nthere <b>angler</b>")));
    const auto empty = makeRef<ChatMessage>("");
    empty->payload = nullptr;
    EXPECT_FALSE(add(empty));
    EXPECT_EQ(theirs->messageField->plainText(), "Nice catch!");
    EXPECT_TRUE(add(makeRef<ChatMessage>(makeRef<PreCannedTextChatItem>("chat-text-1", "Good luck!"))));
    EXPECT_EQ(theirs->messageField->plainText(), "Good luck!");
    // Ids 2 to 5 are the four refused messages; the phrase after them still shows as number 6.
    EXPECT_EQ(shown, (std::vector<std::int64_t>{1, 6}));
}

TEST_F(DuelChatTest, ARivalCalledBotHasEachMessageShownOnce) {
    // The name is "bot" but the ids are positive, so each message follows the ordinary rule and
    // shows once.
    const ChatMessages both{said(1, "rival", "bot"), said(2, "rival", "bot")};
    EXPECT_TRUE(theirs->showNewMessageInList({both[0]}, ""));
    EXPECT_TRUE(theirs->showNewMessageInList(both, ""));
    EXPECT_FALSE(theirs->showNewMessageInList(both, ""));
    EXPECT_EQ(shown, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(DuelChatTest, OnlyTheGamesOwnEmojiAreShown) {
    // The sender's game names the picture; anything outside the catalogue would be fetched from wherever it points.
    EXPECT_TRUE(theirs->showNewMessageInList({emoji(1, 1, "Images/Emoji/sad")}, ""));
    ChatMessages history{emoji(1, 1, "Images/Emoji/sad")};
    // Number and picture must belong to the same catalogue entry. The first names a foreign
    // picture, the second has a known picture but a number past the two entries, and the third
    // pairs number 1 with the picture of number 0.
    for (const auto& [id, imageUrl] : std::vector<std::pair<int, const char*>>{
             {0, "http://elsewhere.example/track.png"}, {7, "Images/Emoji/happy"}, {1, "Images/Emoji/happy"}}) {
        history.push_back(emoji(std::int64_t(history.size() + 1), id, imageUrl));
        EXPECT_FALSE(theirs->showNewMessageInList(history, "")) << imageUrl;
    }
    // A dropped emoji does not hold back what the rival says next.
    history.push_back(said(std::int64_t(history.size() + 1), "rival"));
    EXPECT_TRUE(theirs->showNewMessageInList(history, ""));
    EXPECT_EQ(shown, (std::vector<std::int64_t>{1, 5}));
}

} // namespace
} // namespace tidelark
