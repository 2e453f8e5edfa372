#include "platform/phone/facebook_stand_in.h"
#include "tests/server/test_client.h"

namespace tidelark::server {
namespace {

namespace stand_in = facebook_stand_in;

class NetworkAccountTest : public ServerTest {
protected:
    void SetUp() override { logInAs(); }

    std::int64_t inADay() const { return clock.utcTicks() / Clock::TICKS_PER_SECOND + 86'400; }

    Json credentialsOf(std::string_view name, std::string key = std::string(stand_in::DEFAULT_KEY)) const {
        const auto id = stand_in::userIdOf(name);
        return {{"networkId", "FACEBOOK"}, {"networkUserId", id}, {"token", stand_in::tokenFor(key, id, inADay())}};
    }

    TestClient facebookClient(const Json& credentials) {
        auto device = newClient(credentials["token"].text());
        device.networkId = "FACEBOOK";
        device.networkUserId = credentials["networkUserId"].text();
        return device;
    }

    static Json available(TestClient& device, const Json& credentials) {
        return device
            .run("CheckNetworkIdentityCommand",
                 {{"networkId", "FACEBOOK"}, {"networkUserId", credentials["networkUserId"]}})
            .atPath("result.available");
    }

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
    auto otherPerson = maren;
    otherPerson["networkUserId"] = stand_in::userIdOf("Ilya Brandt");
    for (const auto& refused : {forged, otherPerson})
        EXPECT_EQ(link(*client, refused).atPath("exception.errorCode"), "AUTH_FAILURE") << refused.dump();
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
    const auto sofia = credentialsOf("  sofia   REYES ");
    EXPECT_EQ(sofia["networkUserId"], stand_in::userIdOf("Sofia Reyes"));
    Json firstId;
    for (int login = 0; login < 2; ++login) {
        auto device = facebookClient(sofia);
        ASSERT_EQ(device.connect(), "CREATED");
        const auto id = device.run("UserLoginCommand").atPath("result.user.id");
        EXPECT_NE(id, guest);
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
    clock.advance(2 * 86'400);
    auto late = facebookClient(maren);
    EXPECT_NE(late.connect(), "CREATED");
}

} // namespace
} // namespace tidelark::server
