/*
 * Checks how a network identity, a user id with a signed token, is tied to an account, and who may
 * connect with it. Credentials are made here with the running server's own key, then sent through
 * a client that connects as that identity, through a link command from an account already logged
 * in, or to the token upgrade address. Tokens last a day by the test's clock. Because the key
 * belongs to the server, credentials made before a restart hold good only if the new server has
 * the same key.
 */
#include "platform/phone/facebook_stand_in.h"
#include "server/game/account/network_links.h"
#include "server/world.h"
#include "tests/server/test_client.h"

#include <deque>

namespace tidelark::server {
namespace {

namespace stand_in = facebook_stand_in;

class NetworkAccountTest : public ServerTest {
protected:
    void SetUp() override { logInAs(); }

    // Whole seconds of the clock plus 86,400, the expiry written into a token.
    std::int64_t inADay() const { return clock.utcTicks() / Clock::TICKS_PER_SECOND + 86'400; }

    /// Signed with the server's own key.
    Json credentialsOf(std::string_view name) {
        const auto id = stand_in::userIdOf(name);
        // Read anew at each call, since start() may have put another server with another key in
        // place.
        const auto& key = (*host)->world().options.facebookStandInKey;
        return {{"networkId", "FACEBOOK"}, {"networkUserId", id}, {"token", stand_in::tokenFor(key, id, inADay())}};
    }

    // The token stands where a guest's device token would, and the network's name and user id go
    // beside it. The client is not connected yet.
    TestClient facebookClient(const Json& credentials) {
        auto device = newClient(std::string(credentials["token"].text()));
        device.networkId = "FACEBOOK";
        device.networkUserId = credentials["networkUserId"].text();
        return device;
    }

    // Sends only the user id, no token. The answer depends on who asks: an identity linked to the
    // asker's own account still counts as available.
    static Json available(TestClient& device, const Json& credentials) {
        return device
            .run("CheckNetworkIdentityCommand",
                 {{"networkId", "FACEBOOK"}, {"networkUserId", credentials["networkUserId"]}})
            .atPath("result.available");
    }

    // An accepted link answers with an empty object, a refused one with an exception that holds
    // the errorCode.
    static Json link(TestClient& device, const Json& credentials) {
        return device.run("ConnectToNetworkCommand", {{"connectCredentials", credentials}})["result"];
    }
};

TEST_F(NetworkAccountTest, AnIdentityBelongsToOneAccountAtATime) {
    const auto owner = value("id");
    const auto maren = credentialsOf("Maren Holt");
    EXPECT_EQ(available(*client, maren), true);

    auto forged = maren;
    forged["token"] = stand_in::tokenFor("another key", maren["networkUserId"].text(), inADay());
    // Here the signature is good but made for Maren's id, so a token must match the user id it is
    // sent with as well as the key.
    auto otherPerson = maren;
    otherPerson["networkUserId"] = stand_in::userIdOf("Ilya Brandt");
    for (const auto& refused : {forged, otherPerson})
        EXPECT_EQ(link(*client, refused).atPath("exception.errorCode"), "AUTH_FAILURE") << refused.dump();
    // Asked before the real link, to show that neither refusal tied the identity to anything.
    EXPECT_EQ(available(*client, maren), true);

    EXPECT_EQ(link(*client, maren), Json::object());
    EXPECT_EQ(available(*client, maren), true);

    auto stranger = loggedInClient("another-device");
    EXPECT_EQ(available(stranger, maren), false);
    EXPECT_EQ(link(stranger, maren).atPath("exception.errorCode"), "NETWORK_ID_ALREADY_LINKED");

    // Whoever logs in as that person, on any device, plays the account it belongs to.
    auto device = facebookClient(maren);
    ASSERT_EQ(device.connect(), "CREATED");
    EXPECT_EQ(device.run("UserLoginCommand").atPath("result.user.id"), owner);
}

TEST_F(NetworkAccountTest, ANewIdentityGetsAnAccountOfItsOwn) {
    const auto guest = value("id");
    // Spaces and capitals do not count in a name: this gives the same user id as "Sofia Reyes".
    const auto sofia = credentialsOf("  sofia   REYES ");
    EXPECT_EQ(sofia["networkUserId"], stand_in::userIdOf("Sofia Reyes"));
    Json firstId;
    for (int login = 0; login < 2; ++login) {
        auto device = facebookClient(sofia);
        ASSERT_EQ(device.connect(), "CREATED");
        const auto id = device.run("UserLoginCommand").atPath("result.user.id");
        EXPECT_NE(id, guest);
        // The first pass only records the id, so the comparison below it tells something on the
        // second pass, made by a new client.
        if (login == 0) firstId = id;
        EXPECT_EQ(id, firstId);
    }
}

TEST_F(NetworkAccountTest, OnlyCredentialsThatProveTheIdentityAreUpgradedOrAdmitted) {
    const auto maren = credentialsOf("Maren Holt");
    auto forged = maren;
    forged["token"] = stand_in::tokenFor("another key", maren["networkUserId"].text(), inADay());
    const auto upgrade = [&](const Json& credentials) {
        const HttpRequest request{
            .url = "http://server/api/auth/upgradeToken", .method = HttpMethod::Post, .body = credentials.dump()};
        return Json::parse(fetch(*http, request).body);
    };
    EXPECT_EQ(upgrade(maren)["result"], maren);
    EXPECT_EQ(upgrade(forged).atPath("exception.errorCode"), "AUTH_FAILURE");

    auto forger = facebookClient(forged);
    EXPECT_NE(forger.connect(), "CREATED");
    // Two days pass while the token lasts one, so credentials that the upgrade accepted above are
    // now refused.
    clock.advance(2 * 86'400);
    auto late = facebookClient(maren);
    EXPECT_NE(late.connect(), "CREATED");
}

TEST_F(NetworkAccountTest, AnAddressMakesOnlySoManyAccountsAMinute) {
    Limits limits;
    limits.newAccountsPerAddressPerMinute = 3;
    start({.limits = limits});
    // Keeps every client alive to the end of the test, and a deque does not move those it holds as
    // it grows.
    std::deque<TestClient> devices;
    const auto connects = [&](TestClient device) { return devices.emplace_back(std::move(device)).connect(); };
    for (int account = 0; account < 3; ++account)
        EXPECT_EQ(connects(newGuest(fmt::format("guest {}", account))), "CREATED");

    // Neither a guest nor a new identity gets one more, but those who have an account still get in.
    EXPECT_NE(connects(newGuest("one guest too many")), "CREATED");
    EXPECT_NE(connects(facebookClient(credentialsOf("Maren Holt"))), "CREATED");
    // The refused guest left no account behind, so its later success is a first creation.
    EXPECT_FALSE((*host)->world().accounts.findUserByToken(guestToken("one guest too many")));
    EXPECT_EQ(connects(newGuest("guest 0")), "CREATED");
    (*host).sourceAddress = "127.0.0.2";
    // The count is kept for each source address, so another one is not held back by the three made
    // before.
    EXPECT_EQ(connects(newGuest("from elsewhere")), "CREATED");

    (*host).sourceAddress = "127.0.0.1";
    clock.advance(60);
    EXPECT_EQ(connects(newGuest("one guest too many")), "CREATED");
    EXPECT_EQ(connects(facebookClient(credentialsOf("Maren Holt"))), "CREATED");
}

TEST_F(NetworkAccountTest, TheKeyIsTheDataFoldersOwnAndOnlyTheServersTokensAreTaken) {
    const TemporaryFolder first, second;
    // Starts a server over the folder and leaves it running. What follows talks to that server,
    // which is why it is also called without using its result.
    const auto keyOf = [&](const TemporaryFolder& folder, std::string given = {}) {
        start({.dataFolder = folder.path(), .facebookStandInKey = std::move(given)});
        return (*host)->world().options.facebookStandInKey;
    };
    const auto key = keyOf(first);
    EXPECT_EQ(key.size(), 64);
    EXPECT_NE(keyOf(second), key);
    // The file ends with a line break that is not part of the key.
    EXPECT_EQ(readFile(first.path() / STAND_IN_KEY_FILE), key + "\n");
    EXPECT_EQ(std::filesystem::status(first.path() / STAND_IN_KEY_FILE).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The key lasts from one start to the next, so that the tokens that the games hold stay good.
    EXPECT_EQ(keyOf(first), key);
    // Signed with the first folder's key, as the server started last runs over that folder.
    const auto maren = credentialsOf("Maren Holt");
    ASSERT_EQ(facebookClient(maren).connect(), "CREATED");
    keyOf(second);
    EXPECT_NE(facebookClient(maren).connect(), "CREATED");

    // One that an operator gives is used, and kept.
    EXPECT_EQ(keyOf(second, "an operator's key"), "an operator's key");
    // Given no key this time, the folder yields the operator's, which has taken the place of the
    // one first made there.
    EXPECT_EQ(keyOf(second), "an operator's key");
}

} // namespace
} // namespace tidelark::server
