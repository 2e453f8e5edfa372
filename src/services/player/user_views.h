// The narrow views of the player, their settings and their deltas, for services that know nothing of fishing.
#pragma once

#include "connection/accounts/bel_user.h"

#include <optional>

namespace tidelark {

struct FriendChallengeStats;
struct FriendChallengeUserData;
struct ReferralUserData;
struct UserMessageData;
template <class T1, class T2>
struct Pair;

class IAnalyticsBelUser : public BelUser {
public:
    virtual std::optional<Instant> getDateJoined() const = 0;
    virtual std::optional<Instant> getLastLoggedIn() const = 0;
    virtual std::string getUsername() const = 0;
    virtual bool getIsNewUser() const = 0;
};

class IUserHasUserMessageData {
public:
    virtual ~IUserHasUserMessageData() = default;
    virtual Ref<UserMessageData> getUserMessageData() const = 0;
    virtual void setUserMessageData(Ref<UserMessageData> data) = 0;
};

class IUserHasFriendChallengeStats {
public:
    virtual ~IUserHasFriendChallengeStats() = default;
    virtual Ref<FriendChallengeUserData> getFriendChallenge() const = 0;
    virtual void setFriendChallenge(Ref<FriendChallengeUserData> data) = 0;
};

class IUserHasReferralUserData {
public:
    virtual ~IUserHasReferralUserData() = default;
    virtual Ref<ReferralUserData> getReferralUserData() const = 0;
    virtual void setReferralUserData(Ref<ReferralUserData> data) = 0;
};

class ISidebandHasUserMessageData {
public:
    virtual ~ISidebandHasUserMessageData() = default;
    virtual Ref<UserMessageData> getUserMessageData() const = 0;
};

class ISidebandHasUpdatedFriendChallengeStats {
public:
    virtual ~ISidebandHasUpdatedFriendChallengeStats() = default;
    /// A friend's user id, and the record against them.
    virtual Ref<Pair<std::string, Ref<FriendChallengeStats>>> getUpdatedFriendChallengeStats() const = 0;
};

class ISidebandHasReferralUserData {
public:
    virtual ~ISidebandHasReferralUserData() = default;
    virtual Ref<ReferralUserData> getReferralUserData() const = 0;
};

/// The friend service's share of the client settings.
struct IFriendServiceClientSettingData {
    std::vector<std::string> oldFriendsList;
    std::vector<std::string> newFriends;
    /// The sender's user id, by the ticks of the request's timestamp.
    OrderedMap<int64_t, std::string> newFriendRequests;
};

/// The analytics service's share of the client settings.
struct IAnalyticsServiceClientSettingData {
    OrderedMap<std::string, Instant> singleSendAnalyticsEvents;
    bool isReturningUser = false;
};

} // namespace tidelark
