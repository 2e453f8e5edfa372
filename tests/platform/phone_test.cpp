/*
 * Tests the desktop's substitutes for the phone's facilities: opening links, sharing, the device
 * and the Facebook login. The fixture starts a platform on a temporary folder, and the tests reach
 * its facilities through `phone`. Starting a further platform on the same folder plays another run
 * on the same device, which shows what is kept between runs.
 */
#include "platform/desktop_platform.h"
#include "platform/phone/clipboard.h"
#include "platform/phone/device.h"
#include "platform/phone/facebook_sdk.h"
#include "platform/phone/facebook_stand_in.h"
#include "platform/phone/link_opener.h"
#include "platform/phone/share_sheet.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

using testing::ElementsAre;

constexpr std::string_view STAND_IN_KEY = "the server's key in this test";

struct PhoneTest : testing::Test {
    // Declared before the platform, so the folder is still there while the platform shuts down.
    TemporaryFolder folder;
    std::optional<DesktopPlatform> desktop{
        LaunchSettings{.dataFolder = folder.path(), .facebookStandInKey = std::string(STAND_IN_KEY)}};
};

TEST_F(PhoneTest, OpensOnlyLinks) {
    // Options, bare paths and file addresses, even in capitals, must not reach the opener. The
    // mail address passes with its space as it is.
    for (const char* text : {"--help", "/bin/sh", "FILE:///bin/sh", "mailto:a@b.example?subject=Hi there"})
        phone<LinkOpener>().open(text);
    EXPECT_THAT(platform().phone.callsOf("LinkOpener.open"),
                ElementsAre(ElementsAre("mailto:a@b.example?subject=Hi there")));
}

TEST_F(PhoneTest, SharesThroughTheClipboard) {
    auto result = ShareResult::Unknown;
    // The answer has to come before `share` returns, since nothing is pumped before it is checked.
    phone<ShareSheet>().share("Subject", "Join me", [&](ShareResult answer, const std::string&) { result = answer; });
    EXPECT_EQ(result, ShareResult::Shared);
    EXPECT_EQ(phone<Clipboard>().text(), "Join me");
}

TEST_F(PhoneTest, ANewRunKeepsTheDeviceIdButNotAReplacedFacility) {
    struct OfflineDevice : Device {
        bool isNetworkReachable() const override { return false; }
    };
    const std::string id = phone<Device>().uniqueId();
    platform().phone.replace<Device, OfflineDevice>();
    EXPECT_FALSE(phone<Device>().isNetworkReachable());

    // `emplace` destroys the old platform before it builds the new one, so the two never use the
    // folder at the same time.
    desktop.emplace(LaunchSettings{.dataFolder = folder.path()});
    EXPECT_TRUE(phone<Device>().isNetworkReachable());
    EXPECT_EQ(phone<Device>().uniqueId(), id);
    // The id belongs to the data folder, so another folder makes another device.
    desktop.emplace(LaunchSettings{.dataFolder = folder.path() / "other"});
    EXPECT_NE(phone<Device>().uniqueId(), id);
}

TEST_F(PhoneTest, TheDesktopsFacebookLogsInWhoeverItsPageNamesUntilLoggedOut) {
    const auto logIn = [](std::optional<std::string> chosen) {
        // This error remains if no answer comes during the call, so a late answer cannot pass for
        // a success.
        FacebookSdk::Answer answer{.error = "no answer"};
        phone<FacebookSdk>().logInWithReadPermissions({"public_profile"}, [&](const auto& given) { answer = given; });
        return answer;
    };
    const auto graph = [](const std::string& path) {
        FacebookSdk::Answer answer;
        phone<FacebookSdk>().graphRequest(path, {}, [&](const auto& given) { answer = given; });
        return answer;
    };
    EXPECT_FALSE(logIn({}).error.empty());

    std::optional<std::string> chosen;
    // The form holds `chosen` by reference, so a later assignment decides whom the next login
    // names. An empty choice counts as cancelling.
    phone<FacebookSdk>().setLoginForm([&](auto onChosen) { onChosen(chosen); });
    EXPECT_TRUE(logIn({}).cancelled);
    EXPECT_FALSE(phone<FacebookSdk>().isLoggedIn());

    chosen = R"(Ann "the Angler" O'Neil)";
    EXPECT_TRUE(logIn(chosen).error.empty());
    // Another run on this device is still logged in, with a token that the server can check.
    desktop.reset();
    desktop.emplace(LaunchSettings{.dataFolder = folder.path(), .facebookStandInKey = std::string(STAND_IN_KEY)});
    const auto token = phone<FacebookSdk>().currentAccessToken();
    ASSERT_TRUE(token);
    // The id does not depend on the case of the name, so this spelling leads to the same user.
    EXPECT_EQ(token->userId, facebook_stand_in::userIdOf("ann \"THE angler\" o'neil"));
    // The expiry is worked out from the token's text with the key and the user id, and has to
    // agree with the one the token states.
    EXPECT_EQ(facebook_stand_in::expiryOf(STAND_IN_KEY, token->userId, token->text), token->expiresAtUnixSeconds);
    EXPECT_EQ(graph("/" + token->userId).json,
              R"({"id": ")" + token->userId + R"(", "name": "Ann \"the Angler\" O'Neil"})");
    EXPECT_FALSE(graph("/" + token->userId + "/picture").json.empty());
    EXPECT_FALSE(graph("/someone-else").error.empty());

    phone<FacebookSdk>().logOut();
    EXPECT_FALSE(phone<FacebookSdk>().currentAccessToken());
    // Even the user's own entry is refused after the logout.
    EXPECT_FALSE(graph("/" + token->userId).error.empty());
}

} // namespace
} // namespace tidelark
