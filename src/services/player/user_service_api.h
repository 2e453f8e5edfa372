// The logged-in player, and other players' profile cards.
#pragma once

#include "engine/async/promise.h"
#include "services/player/store/currency_price.h"
#include "services/player/user.h"

namespace tidelark {

struct NetworkIdentity;
struct UserGameState;
struct UserSummary;

struct UserLoginData {
    Ref<User> user;
};

class UserServiceApi {
public:
    virtual ~UserServiceApi() = default;

    /// Joins the login that is running or has succeeded. The code may be empty.
    virtual Task<UserLoginData> loginUser(std::string referralCode) = 0;
    /// Announces the player to the rest of the game.
    virtual void finalizeLogin() = 0;
    /// Empty before login.
    virtual Ref<User> getUser() const = 0;
    /// Absent before the first `loginUser`.
    virtual std::optional<Promise<UserLoginData>> getUserLoginDataPromise() const = 0;
    virtual std::string getUserId() const = 0;
    bool areUserIdsEqual(const std::string& userId1, const std::string& userId2) const { return userId1 == userId2; }

    /// Cached for five minutes.
    virtual Task<Ref<UserSummary>> getUserSummary(const std::string& userId) = 0;
    virtual Task<std::vector<Ref<UserGameState>>>
    getUserGameStates(const std::vector<NetworkIdentity>& networkIdentities) = 0;
    virtual void invalidateUserSummaryCache(const std::string& userId) = 0;

    /// Replaces the server's copy with the whole of `settings`.
    virtual Task<bool> updateClientSettings(Ref<ClientSettings> settings) = 0;
    /// Zero for anything but Premium and Virtual.
    virtual int64_t getCurrency(CurrencyType currency) const = 0;
    /// The login failed with an error that the connection's fatal-error path already shows.
    virtual bool isHandlingLoginFailure() const = 0;
    /// These two take the season pass into account.
    virtual int getMedalsRequired() const = 0;
    virtual Duration getDurationToOpenBag(Duration defaultDuration) const = 0;
    virtual Task<> updateTargetedAdsConsentState(bool allow, bool hasSeenGDPRModal) = 0;
};

class UserServiceExtApi {
public:
    virtual ~UserServiceExtApi() = default;
    virtual void handleWalletSidebandData(const Ref<Wallet>& wallet) = 0;
};

/// The registered user service's player. Empty before login and after tear-down.
Ref<User> loggedInUser();

} // namespace tidelark
