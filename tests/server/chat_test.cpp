// The duel's chat as a game of another's making would use it: what it may say, and how fast.
#include "server/game/prepared_player.h"
#include "server/world.h"
#include "tests/server/test_client.h"

namespace tidelark::server {
namespace {

Json itemPayload(Json item) {
    return {{"type", "JsonNodePayload"}, {"messageData", std::move(item)}};
}

Json phrase(std::string id) {
    return itemPayload({{"type", "PreCannedTextChatItem"}, {"id", std::move(id)}});
}

/// A player in a duel against a bot, subscribed to its chat; what the server passes on reaches the player too.
class ChatTest : public ServerTest {
protected:
    void startDuel(ServerOptions options = {}) {
        options.preparedPlayer = loadPreparedPlayer(preparedPlayersFolder() / "angler.json");
        start(std::move(options));
        ASSERT_EQ(client->connect(), "CREATED");
        succeed("UserLoginCommand");
        client->sendMessage({{"topic", "h2h"},
                             {"type", "JoinH2HMatchRequest"},
                             {"id", "join"},
                             {"allowBot", true},
                             {"eligibleLocations", Json::array({Json(std::int64_t(1))})}});
        pass(0);
        // A bot comes once nobody else has.
        pass(double((*host)->world().tables.rules()["duel"]["humanWaitSeconds"].integer()) + 1);
        for (const auto& message : client->messages)
            if (message["type"] == "JoinH2HMatchResponse") channelId = message["matchInfo"]["chatChannelId"];
        ASSERT_TRUE(channelId.isText());
        succeed("StartChatChannelSubscriptionCommand", {{"channelId", channelId}});
    }

    void pass(double seconds) {
        clock.advance(seconds);
        for (int pump = 0; pump < 4; ++pump) sockets->pump();
    }

    Json say(const Json& payload, Json metadata = {}) {
        return succeed("SendChatMessageCommand",
                       {{"channelId", channelId}, {"payload", payload}, {"metadata", std::move(metadata)}});
    }

    /// Every message that the chat has passed on.
    std::vector<Json> heard() {
        for (int pump = 0; pump < 4; ++pump) sockets->pump();
        std::vector<Json> messages;
        for (const auto& message : client->messages)
            if (message["type"] == "ChatChannelUpdatedMessage")
                for (const auto& said : message["messages"].items()) messages.push_back(said);
        return messages;
    }

    Json channelId;
};

TEST_F(ChatTest, OnlyAPhraseOrAnEmojiOfTheCatalogueIsPassedOnAndMadeAnew) {
    startDuel();
    const Json junk{{"imageUrl", "https://elsewhere.example/track.png"}, {"blob", std::string(100'000, 'x')}};
    EXPECT_TRUE(say(itemPayload({{"type", "PreCannedTextChatItem"}, {"id", "private-chat-text-2"}, {"text", "<b>"}}),
                    junk)["exception"]
                    .isNull());
    EXPECT_TRUE(
        say(itemPayload({{"type", "EmojiChatItem"}, {"id", 3}, {"imageUrl", "Images/Emoji/sad"}}), junk)["exception"]
            .isNull());

    const auto emoji = [](Json id, Json imageUrl) {
        return itemPayload({{"type", "EmojiChatItem"}, {"id", std::move(id)}, {"imageUrl", std::move(imageUrl)}});
    };
    for (const Json& payload : {
             Json{{"type", "TextPayload"}, {"text", "Hi"}},
             Json(),
             Json("Hi"),
             itemPayload("Hi"),
             itemPayload({{"type", "GuildUserJoinedChatItem"}}),
             itemPayload({{"type", "PreCannedTextChatItem"}, {"id", 7}}),
             phrase("chat-text-99"),
             phrase("private-chat-text-0"),
             phrase("social.invite.friends.SELF_ID"),
             phrase(std::string(100'000, 'x')),
             itemPayload({{"type", "EmojiChatItem"}, {"id", 2}}),
             emoji(2, "https://elsewhere.example/track.png"),
             emoji(4, "Images/Emoji/sad"),
             emoji(-1, "Images/Emoji/happy"),
             emoji(1.5, "Images/Emoji/laugh"),
             emoji("1", "Images/Emoji/laugh"),
         })
        EXPECT_EQ(say(payload).atPath("exception.errorCode"), "INVALID_PAYLOAD") << payload.dump().substr(0, 200);

    const auto messages = heard();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]["payload"], phrase("private-chat-text-2"));
    EXPECT_EQ(messages[1]["payload"],
              itemPayload({{"type", "EmojiChatItem"}, {"id", 3}, {"imageUrl", "Images/Emoji/sad"}}));
    // The metadata is the analytics context that the game writes, and nothing of the sender's.
    EXPECT_EQ(messages[0]["metadata"], Json({{"analyticsContext",
                                              {{"matchId", channelId.text().substr(5)},
                                               {"placement", "ingame"},
                                               {"chatId", "private-chat-text-2"},
                                               {"chatType", "emote"}}}}));
    EXPECT_EQ(messages[1]["metadata"]["analyticsContext"]["chatId"], "emoji-id-3");
    EXPECT_LT(messages[1].dump().size(), 1'000u);
}

// The content's windows allow five messages in ten seconds. The game holds back the sixth; a game that does not
// would reach the rival with every one of them.
TEST_F(ChatTest, ASenderIsPacedAsTheGamePacesItselfAndWhatIsOverIsDropped) {
    startDuel();
    for (int sent = 0; sent < 200; ++sent) {
        const auto answer = say(phrase("chat-text-1"));
        EXPECT_EQ(answer.atPath("exception.errorCode").textOr(), sent < 5 ? "" : "TOO_MANY_MESSAGES") << sent;
    }
    EXPECT_EQ(heard().size(), 5u);
    // A message leaves the window a second sooner than the game's, so that one it let through is never dropped.
    pass(8.5);
    EXPECT_FALSE(say(phrase("chat-text-1"))["exception"].isNull());
    pass(0.6);
    for (int sent = 0; sent < 6; ++sent) say(phrase("chat-text-2"));
    EXPECT_EQ(heard().size(), 10u);

    // A game that waits for its bubble, two seconds, is never held back.
    pass(10);
    for (int sent = 0; sent < 20; ++sent) {
        EXPECT_TRUE(say(phrase("chat-text-3"))["exception"].isNull()) << sent;
        pass(2.02);
    }
    EXPECT_EQ(heard().size(), 30u);
}

TEST_F(ChatTest, ThePacingsSlackIsASetting) {
    ServerOptions options;
    options.limits.chatPacingSlackMilliseconds = 0;
    startDuel(std::move(options));
    for (int sent = 0; sent < 6; ++sent) say(phrase("chat-text-1"));
    pass(9.9);
    EXPECT_FALSE(say(phrase("chat-text-1"))["exception"].isNull());
    pass(0.2);
    EXPECT_TRUE(say(phrase("chat-text-1"))["exception"].isNull());
    EXPECT_EQ(heard().size(), 6u);
}

} // namespace
} // namespace tidelark::server
