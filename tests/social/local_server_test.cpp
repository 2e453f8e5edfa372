// The social services against the real local server.

#include "tests/services/local_game.h"
#include "tests/social/social_services.h"

namespace tidelark {
namespace {

using namespace std::string_literals;
using LocalSocial = WithSocialServices<LocalGame>;

TEST_F(LocalSocial, TheProfileIsKnownBeforeLoginAndFollowsAcceptedChangesOnly) {
    const auto changes = record<CurrentUserSocialInfoUpdatedEvent>();
    // Connects without logging in, since the profile has to be available at this point already.
    presentCredentials();
    ASSERT_TRUE(runUntil([this] { return connected(); }));
    const auto [profile, identity] = await(profiles->getMySocialUserInfo());
    EXPECT_FALSE(profile->name.empty());
    EXPECT_EQ(identity->socialNetworkId, SNID::ANONYMOUS_DEVICE);
    logIn();
    EXPECT_EQ(await(profiles->getSocialUserInfo(user()->id))->name, profile->name);

    await(profiles->updateUserName("Heron Queen"));
    const auto refused = profiles->updateUserName("x");
    // The refusal is checked on the promise itself, so frames are run by hand where `await` would
    // ask a rejected promise for its result.
    runFrames(10);
    EXPECT_THAT(refused, IsRejectedWith("INVALID_MIN_SIZE"));
    EXPECT_EQ(user()->username, "Heron Queen");
    EXPECT_EQ(serverValue("username"), "Heron Queen");
    EXPECT_EQ(await(profiles->getSocialUserInfo(user()->id))->name, "Heron Queen");
    // Counted after the refused name, which must not have raised a further event.
    EXPECT_EQ(changes->size(), 2u);

    // The `s` suffix makes a string that keeps its zero bytes; a plain literal would be cut at the
    // first one.
    await(profiles->updateUserProfileImage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x40\0\0\0\x40"s, {}));
    EXPECT_THAT(user()->profilePicURL, testing::HasSubstr("/pictures/"));
    // Sending no image removes the picture.
    await(profiles->updateUserProfileImage({}, {}));
    EXPECT_EQ(user()->profilePicURL, "");
}

TEST_F(LocalSocial, FriendDataArrivesUnaskedAndRefusalsComeBackAsData) {
    const auto updates = record<FriendDataUpdatedEvent>();
    logIn();
    // The login alone brings the friend data; nothing has asked for it.
    ASSERT_EQ(updates->size(), 1u);
    EXPECT_TRUE(friends->getFriends().empty());
    EXPECT_EQ(serverValue("referrals.code"), user()->referralUserData->code);

    // A refused code resolves with an error code instead of rejecting, so `await` can return it
    // and `failures` stays empty.
    EXPECT_EQ(await(friends->consumeFriendReferralCode("AB12"))->errorCode, "INVALID_REFERRAL_CODE");
    EXPECT_TRUE(await(profiles->getFriendUserIds(SNID::FACEBOOK, {"f1"})).empty());
    await(friends->sendAppInvite());
    await(getService<ReferralServiceApi>()->sendReferUsers({}));
    EXPECT_TRUE(failures.empty());
}

} // namespace
} // namespace tidelark
