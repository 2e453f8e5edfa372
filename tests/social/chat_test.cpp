/*
 * Runs the chat service against a scripted connection, with one subscription to the channel "duel"
 * opened before each test. Messages pushed by the server pass through the service to the
 * subscription's callback, which stores the list the tests look at. Commands going the other way
 * are answered by hand, so a message that was sent stays pending until a test answers it. Texts
 * and disabled channels are supplied by the fixture too, because phrases and permissions depend on
 * them.
 */
#include "connection/config/ostrel_service.h"
#include "tests/services/player_session.h"
#include "tests/social/social_services.h"

#include <fmt/ranges.h>

namespace tidelark {
namespace {

class Chat : public WithSocialServices<PlayerSession> {
protected:
    void SetUp() override {
        WithSocialServices::SetUp();
        add<OstrelServiceApi, OstrelService>();
        // There is no chat-text-2, so the numbering has a gap before the third phrase. The texts
        // are in place before the login.
        useTexts({{"ingamechat.chat-text-1", "Good luck!"},
                  {"ingamechat.chat-text-3", "After a gap"},
                  {"ingamechat.private-chat-text-1", "Rematch?"},
                  {"guilds.role-vice_captain", "mate"},
                  {"guilds.chat-message-role-up", "{user} is {newRole}"}});
        logIn();
        chat->registerSubscription(subscription);
        // Registering the first subscriber opens the channel on the server, and this settles that
        // command before a test counts or answers others.
        answer("StartChatChannelSubscriptionCommand");
    }

    // Takes the messages separated by commas, without the brackets around them.
    void pushMessages(std::string_view messages) {
        push(fmt::format(
            R"({{"topic": "chat", "channelId": "duel", "messages": [{}], "type": "ChatChannelUpdatedMessage"}})",
            messages));
    }
    // The list travels as a string, so it is encoded once more: ["x"] is sent as "[\"x\"]". That
    // also lets a test send text that is not valid JSON.
    void pushDisabledChannels(const char* list) {
        push(fmt::format(R"({{"topic": "ostrel", "ostrelConfigs": {{"chatChannelsDisabled": {{"stringVal": {}}}}},
                             "type": "OstrelConfigUpdatedMessage"}})",
                         Json(list).toString()));
    }

    // Holds the list from the latest callback, not a collection of all calls.
    ChatMessages shown;
    Ref<ChatChannelSubscription> subscription = makeRef<ChatChannelSubscription>(
        "duel", Action<ChatMessages>(noOwner, [this](const ChatMessages& messages) { shown = messages; }));
};

TEST_F(Chat, PushedPayloadsAreReadByKindAndPhrasesGetTheLocalText) {
    pushMessages(R"(
        {"id": 1, "sender": {"imageUrl": "http://a/http:"}, "payload": {"text": "hi", "type": "TextPayload"}},
        {"id": 2, "payload": {"type": "JsonNodePayload",
                              "messageData": {"id": "chat-text-1", "text": "rude", "type": "PreCannedTextChatItem"}}},
        {"id": 3, "payload": {"type": "JsonNodePayload",
                              "messageData": {"id": "chat-text-3", "text": "rude", "type": "PreCannedTextChatItem"}}},
        {"id": 4, "payload": {"type": "JsonNodePayload", "messageData": {
                  "oldRole": "MEMBER", "newRole": "VICE_CAPTAIN", "type": "GuildUserRoleChangedChatItem"}}},
        {"id": 1}, null)");
    // Six items were pushed, but the repeated id 1 and the null are dropped.
    ASSERT_EQ(shown.size(), 4u);
    // Only the scheme at the start is changed; the same letters later in the address stay.
    EXPECT_EQ(shown[0]->sender->imageUrl, "https://a/http:");
    EXPECT_EQ(shown[0]->payload->toString(), "hi");
    // The sender's wording is never shown for a known phrase, since its id selects the local text.
    EXPECT_EQ(shown[1]->inGameChatItem()->getPreCannedTextChatItem()->text, "Good luck!");
    // The phrase behind the gap is not in the catalogue. It becomes empty, because falling back to
    // the sent text would show "rude".
    EXPECT_EQ(shown[2]->inGameChatItem()->getPreCannedTextChatItem()->text, "");
    EXPECT_EQ(shown[3]->payload->toString(), "Promoted to VICE_CAPTAIN role!");
    EXPECT_EQ(shown[3]->inGameChatItem()->getChatLoc("Ada"), "Ada is mate");
}

TEST_F(Chat, AChannelKeepsFiftyMessagesAndClosesWithItsLastSubscriber) {
    std::vector<std::string> messages;
    for (int id = 1; id <= 53; ++id) messages.push_back(fmt::format(R"({{"id": {}}})", id));
    pushMessages(fmt::to_string(fmt::join(messages, ",")));
    ASSERT_EQ(shown.size(), 50u);
    // 53 messages less the 50 kept means that the oldest three, ids 1 to 3, are gone.
    EXPECT_EQ(shown.front()->id, 4);

    const size_t commandsBefore = openCommands().size();
    const auto second = makeRef<ChatChannelSubscription>("duel");
    chat->registerSubscription(second);
    chat->unregisterSubscription(subscription);
    // The second subscriber shares the open channel, and the first may leave without a command.
    // Only the last one to leave closes it.
    EXPECT_EQ(openCommands().size(), commandsBefore);
    chat->unregisterSubscription(second);
    EXPECT_EQ(answer("StopChatChannelSubscriptionCommand")["channelId"], "duel");
    EXPECT_THAT(chat->sendMessage(second, makeRef<ChatMessage>("hi")), IsRejectedWith("Invalid chat subscription"));
}

TEST_F(Chat, SpamIsShownToItsSenderAndSentToNobody) {
    chatSetup->limits = {{.maxAllowed = 3, .durationInSecs = 10}};
    std::vector<std::int64_t> heldBackIds;
    // The messages go out at 0, 1, 2, 3, 4 and 10.5 seconds. The first three fill the limit, so
    // those at 3 and 4 are held back. At 10.5 the one from 0 is older than ten seconds, leaving
    // two in the window. The held ones do not count, or the last would be refused as well.
    for (const double pause : {0.0, 1.0, 1.0, 1.0, 1.0, 6.5}) {
        runSeconds(pause);
        const auto sent = chat->sendMessage(subscription, makeRef<ChatMessage>("hi"));
        // A held message resolves at once with a negative id, while one really sent is still
        // waiting for the server and is noted as 0.
        heldBackIds.push_back(sent.isResolved() ? sent.result()->sentMessageId : 0);
    }
    EXPECT_THAT(heldBackIds, testing::ElementsAre(0, 0, 0, -1, -2, 0));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->sender->id, "me");
    EXPECT_THAT(answer("SendChatMessageCommand"),
                IsJson(R"({"channelId": "duel", "payload": {"text": "hi", "type": "TextPayload"}})"));
}

TEST_F(Chat, OnlyARealChangeOfTheDisabledChannelsIsAnnounced) {
    const auto changes = record<ChatDisabledUpdatedEvent>();
    // The second list has the same names in another order, and the last two hold no list. The
    // battle channel is still disabled afterwards, so unreadable settings do not lift a ban.
    for (const char* list : {R"(["battle", "x"])", R"(["x", "battle"])", "{", "null"}) pushDisabledChannels(list);
    EXPECT_EQ(changes->size(), 2u);
    EXPECT_FALSE(chat->isChatChannelEnabled(ViewContext::BATTLE));
    EXPECT_TRUE(chat->isChatChannelEnabled(ViewContext::GUILDS) && chat->isChatChannelEnabled(ViewContext::ALL));

    chat->sendMessage(subscription, makeRef<ChatMessage>("hi")).done();
    // A refusal by the server is announced as well, though no new list was pushed.
    answer("SendChatMessageCommand", R"({"exception": {"errorCode": "CHAT_DISABLED"}})");
    EXPECT_EQ(changes->size(), 3u);
}

TEST_F(Chat, ThePublicListLacksThePrivatePhrases) {
    const auto catalogue = chat->getInGameChatData();
    // The four are one public phrase, one private phrase and two emojis. The phrase after the gap
    // is not among them.
    ASSERT_EQ(catalogue->allowableChatItems.size(), 4u);
    EXPECT_THAT(toJson(catalogue->filteredAllowableChatItems), IsJson(R"([
        {"id": "chat-text-1", "type": "PreCannedTextChatItem"},
        {"id": 0, "imageUrl": "smile.png", "type": "EmojiChatItem"},
        {"id": 1, "imageUrl": "frown.png", "type": "EmojiChatItem"}])"));
}

} // namespace
} // namespace tidelark
