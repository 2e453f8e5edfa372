/*
 * Logs a test player in, sends commands and checks which messages and store offers the server
 * keeps and pushes. Pushes pile up in client->messages, and the fixture's helpers search them from
 * the newest back, while value reads the player's state and sideband what came along with an
 * answer. Offer and cooldown times are measured against the test's clock, which moves only when a
 * test advances it. A refused purchase still counts as a command that succeeded, so refusals are
 * read from errorCode in its result.
 */
#include "server/game/offers/messages_of_the_day.h"
#include "server/game/progress/levels.h"
#include "server/support/time.h"
#include "tests/server/test_client.h"

namespace tidelark::server {
namespace {

class MessagesOfTheDayTest : public ServerTest {
protected:
    /// The messages of the last "messaging" push, by id.
    Json messages() {
        for (auto message = client->messages.rbegin(); message != client->messages.rend(); ++message)
            if ((*message)["topic"] == "messaging") return (*message)["updatedMessages"];
        // With no such push the result is null, and looking up an id in it gives null too, so a
        // check that a message is absent needs another that some message did arrive.
        return {};
    }

    // Unlike messages(), this goes on to older pushes when the newest "store" push lacks the item,
    // so it finds an item sent at any time since the client began. It gives null when none had it.
    Json storeItem(std::string_view storeItemId) {
        for (auto message = client->messages.rbegin(); message != client->messages.rend(); ++message)
            if ((*message)["topic"] == "store")
                for (const auto& item : (*message)["storeItems"].items())
                    if (item["storeItemId"] == storeItemId) return item;
        return {};
    }

    // Pays the item's first listed cost as premium currency, so it does not suit an item priced in
    // "virtual", such as the starter pack.
    Json buy(const Json& item) {
        return succeed("PurchaseItemCommand",
                       {{"itemId", item["id"]}, {"currency", "premium"}, {"price", item.atPath("costs.0.price")}});
    }
};

TEST_F(MessagesOfTheDayTest, TheLoginBringsThemBesideTheInbox) {
    logInAs("angler");
    const auto all = messages();
    EXPECT_EQ(all["news.welcome"]["type"], "NewsMessageItem");
    const auto& coins = all["motd.coins"];
    EXPECT_EQ(coins["type"], "MOTDMessageItem");
    EXPECT_EQ(coins["link"], "store/coins");
    EXPECT_TRUE(coins["imageURL"].text().ends_with("/content/MOTD_coins.png")) << coins["imageURL"].text();
    EXPECT_TRUE(coins["purgeTime"].isNull());
    // The festival ends four days after the player first heard of it.
    EXPECT_EQ(parseTime(all["motd.festival"]["purgeTime"].text()) - timeOf(clock), std::chrono::hours(96));
    EXPECT_EQ(all["motd.offer.tackle"].atPath("contextualOffer.storeItemIds.0"), "store.offer.tackle");
    // Every offer that leads to the store says where.
    for (const auto& [id, message] : all.members())
        if (message.atPath("contextualOffer.coType") == "GotoStoreInterstitialItem")
            EXPECT_FALSE(message["link"].textOr().empty()) << id;

    // The offer's id has dots of its own, so it is looked up as a key and not written into the
    // dotted path.
    const auto offer = value("store.offers")["store.offer.tackle"];
    EXPECT_EQ(offer["eligibilityState"], "ACTIVE");
    // 2880 minutes are 48 hours.
    EXPECT_EQ(offer["durationInStore"], "PT2880M");
    EXPECT_EQ(offer["storeStartTime"], value("store.offers")["store.locationStarterPack.location_2"]["storeStartTime"]);
}

TEST_F(MessagesOfTheDayTest, ASeenMessageIsDueAgainAfterItsCooldown) {
    logInAs("angler");
    // An unknown id and an item that is not even text neither fail the command nor stop the known
    // id from being counted.
    succeed("UpdateMessagingStateCommand", {{"messageIds", Json::array({"motd.coins", "no.such.message", 7})}});
    const auto state = value("messagingUserStates")["motd.coins"];
    EXPECT_EQ(state["timesSeen"], 1);
    EXPECT_EQ(parseTime(state["nextDisplayTime"].text()) - timeOf(clock), std::chrono::hours(12));
    EXPECT_EQ(sideband["messagingUserState"]["motd.coins"], state);
    // One entry only: "no.such.message" and 7 left nothing behind.
    EXPECT_EQ(value("messagingUserStates").size(), 1u);

    // The clock has not moved, so the twelve hours are not over, yet the second showing is
    // counted.
    succeed("UpdateMessagingStateCommand", {{"messageIds", Json::array({"motd.coins", "news.welcome"})}});
    EXPECT_EQ(value("messagingUserStates")["motd.coins"]["timesSeen"], 2);
    EXPECT_EQ(value("messagingUserStates")["news.welcome"]["timesSeen"], 1);
}

TEST_F(MessagesOfTheDayTest, AnOfferEndsWhenBoughtOrWhenItsTimeRunsOut) {
    logInAs("angler");
    // Kept from before the purchase, so that the second attempt names the same id and price and
    // only the offer's state can refuse it.
    const auto tackle = storeItem("store.offer.tackle");
    ASSERT_FALSE(tackle.isNull());
    EXPECT_TRUE(tackle.atPath("metadata.hidden").flagOr(false));
    EXPECT_FALSE(buy(tackle).has("errorCode"));
    // Known at once, so that the offer is not shown again.
    EXPECT_EQ(sideband["store"]["offers"]["store.offer.tackle"]["eligibilityState"], "WAITING_FOR_RESET");
    EXPECT_FALSE(value("store.offers")["store.offer.tackle"]["timeBought"].isNull());
    EXPECT_EQ(buy(tackle)["errorCode"], "INVALID_ITEM");

    const auto starter = storeItem("store.locationStarterPack.location_2");
    ASSERT_FALSE(starter.isNull());
    // One second past the starter pack's 72 hours, which are its PT4320M.
    clock.advance(72 * 3600 + 1);
    (*host)->runDueTasks();
    succeed("UpdateMessagingStateCommand", {{"messageIds", Json::array()}});
    EXPECT_EQ(value("store.offers")["store.locationStarterPack.location_2"]["eligibilityState"], "WAITING_FOR_RESET");
    // Both ways of ending give WAITING_FOR_RESET; only timeBought tells a bought offer from one
    // that ran out.
    EXPECT_TRUE(value("store.offers")["store.locationStarterPack.location_2"]["timeBought"].isNull());
    EXPECT_EQ(succeed("PurchaseItemCommand", {{"itemId", starter["id"]},
                                              {"currency", "virtual"},
                                              {"price", starter.atPath("costs.0.price")}})["errorCode"],
              "INVALID_ITEM");
}

// A player who has not reached the river yet is offered nothing for it, and its starter pack's time waits.
TEST_F(MessagesOfTheDayTest, AnOfferForALocationWaitsUntilThePlayerHasIt) {
    constexpr auto STARTER = "store.locationStarterPack.location_2";
    logInAs("graduate");
    EXPECT_TRUE(value("store.offers")[STARTER].isNull());
    EXPECT_EQ(value("store.offers")["store.offer.tackle"]["eligibilityState"], "ACTIVE");
    const auto starter = storeItem(STARTER);
    ASSERT_FALSE(starter.isNull());
    EXPECT_TRUE(starter.atPath("metadata.hidden").flagOr(false));
    EXPECT_TRUE(starter["expirationDT"].isNull());
    EXPECT_TRUE(starter["waitsForLocation"].isNull());
    (*host)->changePlayer([](Player& player) { player.user["wallet"]["virtual"] = 5000; });
    EXPECT_EQ(succeed("PurchaseItemCommand", {{"itemId", starter["id"]},
                                              {"currency", "virtual"},
                                              {"price", starter.atPath("costs.0.price")}})["errorCode"],
              "INVALID_ITEM");
    // The wallet was filled beforehand so that a lack of coins cannot be the reason for the
    // refusal, and the refusal takes nothing.
    EXPECT_EQ(number("wallet.virtual"), 5000);

    // Five days are longer than the pack's 72 hours: had its time run since the login, it would be
    // over before the level is reached.
    clock.advance(5 * 24 * 3600);
    (*host)->changePlayer([](Player& player) { setLevel(player, 5); });
    succeed("UpdateMessagingStateCommand", {{"messageIds", Json::array()}});
    const auto offer = value("store.offers")[STARTER];
    EXPECT_EQ(offer["eligibilityState"], "ACTIVE");
    EXPECT_EQ(parseTime(offer["storeStartTime"].text()), timeOf(clock));
    EXPECT_EQ(offer["durationInStore"], "PT4320M");
    EXPECT_FALSE(
        succeed("PurchaseItemCommand",
                {{"itemId", starter["id"]}, {"currency", "virtual"}, {"price", starter.atPath("costs.0.price")}})
            .has("errorCode"));
    // The pack costs 3000, so 5000 becomes 2000.
    EXPECT_EQ(number("wallet.virtual"), 2000);
}

// An offer with no time of its own, its store item gone or its location not reached, leaves what the record keeps.
TEST_F(MessagesOfTheDayTest, AnOfferWithNoTimeKeepsItsState) {
    constexpr auto STARTER = "store.locationStarterPack.location_2";
    logInAs("graduate");
    const Json kept{{"eligibilityState", "WAITING_FOR_RESET"},
                    {"timeBecameEligible", "2025-05-01T00:00:00Z"},
                    {"storeStartTime", "2025-05-01T00:00:00Z"},
                    {"durationInStore", "PT4320M"},
                    {"timeBought", "2025-05-02T00:00:00Z"}};
    (*host)->changePlayer([&](Player& player) { player.user["store"]["offers"][STARTER] = kept; });
    succeed("UpdateMessagingStateCommand", {{"messageIds", Json::array()}});
    // The whole record is compared, so a change to any one of its five members shows.
    EXPECT_EQ(value("store.offers")[STARTER], kept);
    EXPECT_EQ(value("store.offers")["store.offer.tackle"]["eligibilityState"], "ACTIVE");
}

TEST_F(MessagesOfTheDayTest, AHeldServerSendsNone) {
    holdMessagesOfTheDay(true);
    logInAs("angler");
    // Lifted before the checks, which look only at what the held login sent.
    holdMessagesOfTheDay(false);
    EXPECT_TRUE(messages()["motd.coins"].isNull());
    // Shows that a "messaging" push did come, without which the check above would pass on a null.
    EXPECT_FALSE(messages()["news.welcome"].isNull());
    EXPECT_TRUE(value("store.offers").isNull() || value("store.offers").size() == 0);
}

} // namespace
} // namespace tidelark::server
