/*
 * Checks the profile, referral, message and report services against commands that the test answers
 * by hand. Lookups are followed from batching through caching to expiry with a clock that the test
 * advances. Deltas are applied to the logged-in player, and both the stored data and the raised
 * events are compared, since a delta may carry only some of the parts.
 */
#include "social/messages/flagged_content_service.h"
#include "tests/services/player_session.h"
#include "tests/social/social_services.h"

namespace tidelark {
namespace {

using Profiles = WithSocialServices<PlayerSession>;

TEST_F(Profiles, LookupsAreBatchedInTensAndKeptForAnHour) {
    std::vector<Promise<Ref<SocialUserInfo>>> lookups;
    // Twelve lookups ask for eleven users. `u0` to `u9` fill the first batch, which goes out at
    // once, and `u10` waits for the next.
    for (const int number : {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
        lookups.push_back(profiles->getSocialUserInfo(fmt::format("u{}", number)));
    ASSERT_EQ(openCommands().size(), 1u);
    const Json asked = answer("GetSocialUserInfoCommand", R"({"socialUsers": {"u0": {"name": "Ada"}, "u2": null}})");
    EXPECT_EQ(asked["userIds"].size(), 10u);
    // Both lookups of `u0` share one object, not two equal ones.
    EXPECT_EQ(lookups[0].result(), lookups[1].result());
    EXPECT_EQ(lookups[0].result()->userId, "u0");
    // Index 3 is `u2`, because `u0` was asked for twice. A null entry counts as missing.
    EXPECT_THAT(lookups[3], IsRejectedWith("Key not returned in batch for key u2"));
    runSeconds(0.2);
    EXPECT_THAT(answer("GetSocialUserInfoCommand"), IsJson(R"({"userIds": ["u10"]})"));

    // The first answer left `u1` out, and that failure is kept too: only invalidating it makes the
    // service ask again.
    EXPECT_TRUE(profiles->getSocialUserInfo("u1").isRejected());
    profiles->invalidateSocialUserInfo("u1");
    EXPECT_TRUE(profiles->getSocialUserInfo("u1").isPending());
    clock.advance(59 * 60);
    EXPECT_TRUE(profiles->getSocialUserInfo("u0").isResolved());
    // 59 and 2 minutes make 61, just past the hour.
    clock.advance(2 * 60);
    EXPECT_TRUE(profiles->getSocialUserInfo("u0").isPending());
}

TEST_F(Profiles, ReferralsAndMessagesFollowOnlyTheDeltasThatCarryThem) {
    const auto referrals = record<ReferralUserDataUpdatedEvent>();
    // No player is logged in yet, so there is nothing to update or announce.
    applyDelta(R"({"referralUserData": {"code": "early"}, "messages": {"messages": []}})");
    EXPECT_TRUE(referrals->empty());

    logIn(R"({"referrals": {"code": "AB12"}, "messages": {"messages": [{"id": "m1", "header": "Hello"}]}})");
    const auto messages = record<UserMessagingUpdatedEvent>();
    // A null part means no change, so the code from the login stays. An empty message list, as in
    // the last delta, is a value and does clear the messages.
    applyDelta(R"({"referralUserData": null, "wallet": {"virtual": 1}})");
    EXPECT_EQ(user()->referralUserData->code, "AB12");
    ASSERT_EQ(messages->size(), 1u);
    EXPECT_EQ(messages->back().messages.at(0)->header, "Hello");

    applyDelta(R"({"referralUserData": {"code": "AB12", "referrerUserId": "u7"}, "messages": {"messages": []}})");
    EXPECT_EQ(referrals->back().referralUserData->referrerUserId, "u7");
    EXPECT_TRUE(user()->userMessageData->messages.empty());
    EXPECT_TRUE(messages->back().messages.empty());
}

TEST_F(Profiles, AMessageThatTheServerKeepsIsNotReportedAsCleared) {
    for (const bool success : {true, false}) {
        const auto cleared = userMessages->clearUserMessage("m1");
        EXPECT_EQ(answer("ClearUserMessageItemCommand", fmt::format(R"({{"success": {}}})", success))["messageId"],
                  "m1");
        EXPECT_EQ(cleared.isRejected(), !success);
    }
}

TEST_F(Profiles, AReportLeavesOutWhatWasNotGiven) {
    // The service is a temporary that is gone before the answer arrives; the promise must settle
    // all the same.
    const auto report = FlaggedContentService().reportUserContent("u7", {ReportedArea::PLAYER_NAME}, {}, {});
    EXPECT_THAT(answer("AddFlaggedContentCommand", R"({"success": true})"),
                IsJson(R"({"flaggedContentParams": {"flaggedUserId": "u7", "reasons": ["PLAYER_NAME"]}})"));
    EXPECT_TRUE(report.result()->success);
}

} // namespace
} // namespace tidelark
