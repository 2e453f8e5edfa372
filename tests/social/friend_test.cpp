/*
 * Feeds the friend service with pushed messages and login data, then checks the events it raises,
 * the settings it saves and the commands it sends. Messages enter as JSON text through the
 * session, so parsing is covered too. `friendSetup` plays the game's part: it names the active
 * network and counts saves. Commands stay open until `answer` takes them, which is how a test
 * proves that one was sent, or that no second one was.
 */
#include "tests/services/player_session.h"
#include "tests/social/social_services.h"

namespace tidelark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Offers one id for each case the service has to tell apart: already a friend, removed earlier,
// and new.
struct FixedProvider : IFriendsProvider {
    SNID getSocialNetwork() const override { return SNID::FACEBOOK; }
    bool isEnabled() const override { return true; }
    Task<std::vector<SocialNetworkFriendInfo>> getSocialNetworkFriends() override {
        std::vector<SocialNetworkFriendInfo> found;
        for (const char* id : {"known", "removed", "fresh"}) found.emplace_back(NetworkIdentity{SNID::FACEBOOK, id});
        co_return found;
    }
};

class Friends : public WithSocialServices<PlayerSession> {
protected:
    // `data` goes into the message as it is, so it must be valid JSON; `null` stands for a message
    // without friend data.
    void pushData(std::string_view data) {
        push(
            fmt::format(R"({{"topic": "friend", "updatedFriendData": {}, "type": "FriendDataUpdatedMessage"}})", data));
    }
    // Each push also carries a null entry for `b`, which must not count as a presence.
    void pushPresence(bool connected) {
        push(fmt::format(R"({{"topic": "friend", "updatedPresenceInfo": {{"a": {{"connected": {}}}, "b": null}},
                             "type": "FriendPresenceUpdatedMessage"}})",
                         connected));
    }
};

TEST_F(Friends, NewFriendsFeedTheBadgeAndOnlyInvitedOnesAreAnnounced) {
    logIn();
    const auto accepted = record<AcceptedInviteUpdateEvent>();
    // The first data is the baseline: even an invited friend in it is not announced.
    pushData(R"({"friends": {"old": {"source": "Invited"}}})");
    EXPECT_THAT(*accepted, IsEmpty());
    friends->clearNewFriendsList();

    // Earlier steps may have saved, so counting starts here.
    friendSetup->saves = 0;
    // Compared with the baseline, `a` and `b` are new and the null `c` is skipped. Both feed the
    // badge, but only `a` was invited.
    pushData(R"({"friends": {"old": {}, "a": {"source": "Invited"}, "b": {"source": "SocialNetwork"}, "c": null}})");
    EXPECT_THAT(accepted->at(0).acceptedInviteFriends, ElementsAre("a"));
    EXPECT_THAT(user()->clientSettings->newFriends, ElementsAre("a", "b"));

    // This map no longer holds `a`, so `b` is the only new friend left to return, although both
    // had been listed. Neither this push nor the null one saves again.
    pushData(R"({"friends": {"b": {"source": "ingame"}}})");
    pushData("null");
    EXPECT_THAT(user()->clientSettings->oldFriendsList, ElementsAre("old", "a", "b"));
    ASSERT_EQ(friends->getNewFriends().size(), 1u);
    EXPECT_EQ(friends->getNewFriends()[0]->friendId, "b");
    EXPECT_EQ(friendSetup->saves, 1);
}

TEST_F(Friends, RequestsAreToldApartByKindAndRecordedByTheirTime) {
    logIn();
    pushData(R"({"messages": [
        {"userId": "a", "timestamp": "1970-01-01T00:00:01Z", "type": "ReceivedFriendRequestMessage"},
        {"userId": "b", "timestamp": "1970-01-01T00:00:01Z", "type": "ReceivedFriendRequestMessage"},
        {"userId": "c", "timestamp": "1970-01-01T00:00:02Z", "type": "SentFriendRequestMessage"}]})");
    EXPECT_TRUE(friends->hasReceivedFriendRequestFromUser("b") && friends->hasSentFriendRequestToUser("c"));
    EXPECT_FALSE(friends->hasReceivedFriendRequestFromUser("c") || friends->hasSentFriendRequestToUser("b"));
    // The key is the time in ticks of 100 ns, so one second gives 10'000'000. `b` has the same
    // time as `a`, and only the first of them is recorded; the sent request is left out.
    EXPECT_THAT(*friends->getNewFriendRequests(), ElementsAre(testing::Pair(10'000'000, "a")));

    const auto declined = friends->declineFriendRequest("a", true);
    EXPECT_THAT(answer("DeclineFriendRequestCommand"), IsJson(R"({"friendId": "a", "block": true})"));
    EXPECT_FALSE(declined.result());
}

TEST_F(Friends, NetworkFriendsAreOfferedOnceWithoutTheKnownAndTheRemoved) {
    friendSetup->network = SNID::FACEBOOK;
    friends->registerProvider(makeRef<FixedProvider>());
    // A network can have one provider only.
    EXPECT_THROW(friends->registerProvider(makeRef<FixedProvider>()), InvalidOperation);
    logIn();
    // The same data comes twice to show that the second time offers nothing.
    for (int count = 0; count < 2; ++count)
        pushData(R"({"friends": {"a": {"networkUserIds": {"FACEBOOK": "known"}}},
                     "removedNetworkFriendIds": {"FACEBOOK": ["removed"]}})");
    // Of the provider's three ids, `known` belongs to friend `a` and `removed` is on the removed
    // list, which leaves `fresh`.
    EXPECT_THAT(answer("AddNetworkFriendsCommand"), IsJson(R"({"networkFriends": {"FACEBOOK": ["fresh"]}})"));
    // `answer` throws when no such command is open, so the offer was made once.
    EXPECT_THROW(answer("AddNetworkFriendsCommand"), InvalidOperation);
}

TEST_F(Friends, AFlickeringConnectionCountsAsOneLogin) {
    int calls = 0;
    const auto logins = friends->subscribeForFriendLogin({noOwner, [&] { ++calls; }});
    pushPresence(true);
    EXPECT_THAT(logins->getLoginsAndMarkSeen(), ElementsAre("a"));
    // `a` drops out and returns, but this subscription has already seen that login, so neither the
    // list nor `calls` grows.
    for (const bool connected : {true, false, true}) pushPresence(connected);
    EXPECT_THAT(logins->getLoginsAndMarkSeen(), IsEmpty());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(friends->GetCurrentPresenceInfos()->size(), 1u);

    // A login is remembered as seen for the subscription, not for good: after this one ends, a new
    // one reports `a` again.
    logins->unsubscribe();
    const auto later = friends->subscribeForFriendLogin({});
    for (const bool connected : {false, true}) pushPresence(connected);
    EXPECT_THAT(later->getLoginsAndMarkSeen(), ElementsAre("a"));
}

TEST_F(Friends, AChallengeRecordIsKeptEvenWhenThePlayerHadNone) {
    logIn();
    // The player starts without a challenge record, so this delta has to create it. The coins
    // exceed 4'294'967'295, the most that 32 bits can hold.
    applyDelta(R"({"updatedFriendChallengeStats": {"first": "a", "second": {"wins": 3, "coinsWon": 5000000000}}})");
    // An update without a `second` part must leave the stored record alone.
    applyDelta(R"({"updatedFriendChallengeStats": {"first": "a"}})");
    EXPECT_EQ(user()->friendChallenge->stats.at("a")->coinsWon, 5'000'000'000);
}

TEST_F(Friends, ALinkedReferralCodeClearsTheLinkOnlyWhenAccepted) {
    logIn();
    links->setDeepLinkDescriptionFromString("tidelark://mainmenu?rid=AB12");
    // A refused code stays in the link.
    EXPECT_EQ(answer("ConsumeFriendReferralCodeCommand", R"({"exception": {"errorCode": "NO"}})")["referralCode"],
              "AB12");
    EXPECT_EQ(links->getReferrerCode(), "AB12");

    // A link without a code replaces the refused one before the next code arrives.
    links->setDeepLinkDescriptionFromString("tidelark://mainmenu");
    links->setDeepLinkDescriptionFromString("tidelark://mainmenu?rid=CD34");
    EXPECT_EQ(answer("ConsumeFriendReferralCodeCommand")["referralCode"], "CD34");
    EXPECT_FALSE(links->getDeepLinkDescription());
}

} // namespace
} // namespace tidelark
