/*
 * Logs the player in, holds the resulting User and announces changes to it. loginUser fetches the
 * social profile, runs the login command and stores the User; finalizeLogin must follow, since it
 * lets the login events out. After that, sideband deltas change the User, with an event for the
 * wallet, level and consent parts. The event channels also replay the present state to a late
 * subscriber. Player summaries come through a cache that loads them in batches.
 */
#include "services/player/user_service.h"

#include "connection/connection_service_api.h"
#include "connection/http/request.h"
#include "connection/request_exception.h"
#include "connection/transport/transport_ping.h"
#include "core/cache/cache_builder.h"
#include "core/diagnostics/crash_manager.h"
#include "core/time/time_util.h"
#include "platform/log.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/records/mystery_box_user_data.h"
#include "services/player/sideband_data.h"
#include "services/player/store/store.h"
#include "services/player/user_commands.h"
#include "services/player/user_game_state.h"
#include "services/player/user_summary.h"
#include "services/progression/seasons/reward_season_service_api.h"

#include <cmath>

namespace tidelark {

namespace {

struct GameStatesRequest : ServiceRequest<Json> {
    explicit GameStatesRequest(const std::vector<NetworkIdentity>& networkIdentities)
        : ServiceRequest("/api/user/gameStates", Json::object({{"networkIdentities", toJson(networkIdentities)}})) {}
};

bool isInCohort(const User& user, const std::string& experiment, const std::string& cohortId) {
    const auto cohort = user.experimentUserData ? valueOr(user.experimentUserData->cohorts, experiment) : nullptr;
    return cohort && cohort->cohortId == cohortId;
}

// Changes the User inside the result and returns that same object, so the result must hold one.
Ref<User> userFrom(const UserLoginCommand::Result& result) {
    User& user = *result.user;
    user.isNewUser = result.isNewUser;
    user.isH2hFtue = result.isInH2HFtue;
    user.isMovingSweetSpotEnabled = isInCohort(user, "movingSweetSpot_1", "on");
    if (user.targetedAdsConsentState)
        user.targetedAdsConsentState->targetedAdsConsentCode = result.targetedAdsConsentCode;
    return result.user;
}

// A login needs a named profile: without one the exception fails it, and as this is no
// RequestException, handleLoginFailure logs the player out.
void applySocialProfile(User& user, const Ref<SocialUserInfo>& profile) {
    if (!profile || profile->name.empty()) {
        CrashManager::setUsername(user.id, "**unknown**");
        throw Exception("Social user info not found");
    }
    user.username = profile->name;
    user.profilePicURL = profile->imageUrl;
    CrashManager::setUsername(user.id, user.username);
}

bool isShownAsFatalError(RequestErrorCode code) {
    using enum RequestErrorCode;
    return contains(std::array{BACKEND_UNAVAILABLE, USER_SUSPENDED, MAINTENANCE_MODE, TOTAL_USER_LIMIT_EXCEEDED,
                               UPGRADE_REQUIRED, VERSION_NOT_SUPPORTED},
                    code);
}

} // namespace

/// A channel that replays one event to a new subscriber, once there is something to tell.
template <class T, class MakeEvent>
EventHubChannel<T> UserService::registerPublisher(bool (UserService::*hasState)() const, MakeEvent makeEvent) {
    // The check and the event are evaluated when someone subscribes, not here, so makeEvent may
    // look inside currentUser although it is still null now. With no state the list is empty and
    // nothing is replayed.
    return eventHub().registerPublisher<T>(this, [this, hasState, makeEvent] {
        return (this->*hasState)() ? std::vector<T>{makeEvent()} : std::vector<T>();
    });
}

UserService::UserService(Ref<IUserServiceSetupData> setupData)
    : _setupData(std::move(setupData)),
      _connectionService(getService<ConnectionServiceApi>()),
      _requestService(getService<RequestServiceApi>()) {
    userSummaryCache = CacheBuilder<std::string, Ref<UserSummary>>()
                           .setBatchLoader({this, &UserService::loadSummaries}, 0.2f, 8)
                           .setMaxTimeToLive(Duration::fromMinutes(5))
                           .setEvictionPolicy(LRU_POLICY(100))
                           .build();
    eventBus().Subscribe<ServerTimeOffsetUpdatedEvent>(this, [](const ServerTimeOffsetUpdatedEvent& event) {
        TimeUtil::setCurrentServerTimeOffsetAndLatency(event.serverTimeOffset, event.roundTripLatency);
    });

    // Replays wait for finalizeLogin here, while the wallet, settings and level channels replay as
    // soon as there is a user.
    _loginChannel = registerPublisher<UserLoginEvent>(&UserService::isLoginFinal,
                                                      [this] { return UserLoginEvent{.user = currentUser}; });
    _belLoginChannel = registerPublisher<BelUserLoginEvent>(&UserService::isLoginFinal,
                                                            [this] { return BelUserLoginEvent(currentUser); });
    _walletChannel = registerPublisher<WalletUpdatedEvent>(&UserService::hasUser, [this] {
        return WalletUpdatedEvent{.wallet = currentUser->wallet, .prevWallet = currentUser->wallet};
    });
    _settingsChannel = registerPublisher<ClientSettingsUpdatedEvent>(&UserService::hasUser, [this] {
        return ClientSettingsUpdatedEvent{.clientSettings = currentUser->clientSettings};
    });
    _consentChannel = registerPublisher<TargetAdsConsentStateUpdatedEvent>(&UserService::isConsentKnown, [this] {
        return TargetAdsConsentStateUpdatedEvent(currentUser->targetedAdsConsentState->consentedToTargetedAds());
    });
    _levelChannel = registerPublisher<UserLevelUpdatedEvent>(
        &UserService::hasUser, [this] { return UserLevelUpdatedEvent{.userLevel = currentUser->level}; });
    // Being first matters: the other subscribers then find the wallet, level and store already
    // updated.
    eventHub().subscribe<SidebandDataUpdatedEvent>(this, &UserService::handleSidebandData);
}

void UserService::destroy() {
    // At shutdown the hub or the bus may be gone before this service, so each is checked first.
    if (EventHub::instanceValid()) {
        eventHub().unsubscribe(this);
        eventHub().unregisterPublisher<UserLoginEvent>(this);
        eventHub().unregisterPublisher<BelUserLoginEvent>(this);
    }
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(this);
}

// One login serves all callers: while an attempt is running or has succeeded, later calls get its
// promise and their referral code is ignored. After a rejection the next call starts afresh.
Task<UserLoginData> UserService::loginUser(std::string referralCode) {
    if (userPromise && !userPromise->isRejected()) return *userPromise;
    // The callbacks hold their own handle on this attempt, so they settle it and not a later one
    // put in userPromise.
    const Promise<UserLoginData> attempt = userPromise.emplace();
    runLogin(std::move(referralCode))
        .then(this, [this, attempt] { attempt.resolve({currentUser}); })
        .catch_(this,
                [this, attempt](const Error& error) {
                    // Comes before the reject, so that code woken by it finds
                    // isHandlingLoginFailure already up to date.
                    handleLoginFailure(error);
                    attempt.reject(error);
                })
        .done();
    return attempt;
}

// The profile is fetched first, so a failure there sends no login command.
Task<> UserService::runLogin(std::string referralCode) {
    const auto profile = co_await _setupData->getMySocialUserInfo();
    UserLoginCommand::Params params;
    if (!referralCode.empty()) params.referralCode = referralCode;
    const auto result = co_await _connectionService->runCommand<UserLoginCommand>(params);

    // From here getUser returns the player, though the login events still wait for finalizeLogin.
    currentUser = userFrom(*result);
    applySocialProfile(*currentUser, profile);
    _connectionService->setMaintenanceWindowId(result->maintenanceWindowId);
    _setupData->setUserAccountVerificationStatus(currentUser->id, result->accountVerificationStatus);
}

// Picks one of two ends. MAINTENANCE_MODE, say, raises handlingLoginError and does not log out,
// while a code outside isShownAsFatalError, or an error that is no RequestException, ends in
// logout.
void UserService::handleLoginFailure(const Error& error) {
    logError("handleLoginFailure. ex: {}", error.message());
    const auto* requestError = error.as<RequestException>();
    if (requestError) logError("{}", error.toString());
    if (requestError && isShownAsFatalError(requestError->errorCode)) handlingLoginError = true;
    else _setupData->logout();
}

void UserService::finalizeLogin() {
    // Raised before publishing, so that someone who subscribes during the events gets the replay.
    allowUserLoginEventInitialEvents = true;
    _loginChannel.publishEvent({.user = currentUser}).done();
    _belLoginChannel.publishEvent(BelUserLoginEvent(currentUser)).done();
    publishConsent();
}

// An `allow` without a value counts as not known, which differs from false: nothing is published
// for it.
bool UserService::isConsentKnown() const {
    return currentUser && currentUser->targetedAdsConsentState &&
           currentUser->targetedAdsConsentState->allow.has_value();
}

void UserService::publishConsent() const {
    if (!isConsentKnown()) return;
    _consentChannel
        .publishEvent(TargetAdsConsentStateUpdatedEvent(currentUser->targetedAdsConsentState->consentedToTargetedAds()))
        .done();
}

// Applies the parts that are present and leaves the rest of the User alone. Without a logged-in
// user the delta is dropped.
void UserService::handleSidebandData(const SidebandDataUpdatedEvent& event) {
    if (!currentUser || !event.sideband) return;
    const SidebandData& delta = *event.sideband;
    User& user = *currentUser;

    if (delta.wallet) handleWalletSidebandData(delta.wallet);
    if (delta.storeItemsPurchased && user.store) user.store->itemsPurchased = *delta.storeItemsPurchased;
    if (delta.dailyLuresPurchased && user.store) user.store->dailyLuresPurchased = *delta.dailyLuresPurchased;
    if (delta.targetedAdsConsentState) {
        user.targetedAdsConsentState = delta.targetedAdsConsentState;
        publishConsent();
    }
    if (delta.level) {
        user.level = delta.level;
        _levelChannel.publishEvent({.userLevel = user.level}).done();
    }
    // Appended, because earlier rewards may still be waiting to be shown.
    if (const auto& rewards = delta.levelUpRewards)
        user.levelUpRewards.insert(user.levelUpRewards.end(), rewards->begin(), rewards->end());
    // Runs even for a delta with none of the parts above; the next request loads the player's
    // summary anew.
    invalidateUserSummaryCache(user.id);
}

void UserService::handleWalletSidebandData(const Ref<Wallet>& wallet) {
    if (!currentUser || !currentUser->wallet) return;
    // The copy must be taken before the assignment below, which overwrites the wallet in place.
    // Going from 100 virtual coins to 150, the event carries 100 in prevWallet and 150 in wallet.
    const auto previous = currentUser->wallet->shallowCopy();
    *currentUser->wallet = *wallet;
    _walletChannel.publishEvent({.wallet = currentUser->wallet, .prevWallet = previous}).done();
}

Task<Ref<UserSummary>> UserService::getUserSummary(const std::string& userId) {
    return userSummaryCache->get(userId);
}

void UserService::invalidateUserSummaryCache(const std::string& userId) {
    userSummaryCache->invalidate(userId);
}

Task<std::map<std::string, Ref<UserSummary>>> UserService::loadSummaries(std::vector<std::string> userIds) {
    co_return (co_await _connectionService->runCommand<UserSummaryCommand>({userIds}))->userSummaries;
}

Task<std::vector<Ref<UserGameState>>>
UserService::getUserGameStates(const std::vector<NetworkIdentity>& networkIdentities) {
    return _requestService->sendRequest(GameStatesRequest(networkIdentities)).then(noOwner, [](const Json& result) {
        return fromJson<std::vector<Ref<UserGameState>>>(result["userGameStates"]);
    });
}

// Subscribers hear of the settings after the server has taken them. A failed command fails the
// task, so the outcome is true or an error, not false.
Task<bool> UserService::updateClientSettings(Ref<ClientSettings> settings) {
    return _connectionService->runCommand<UpdateClientSettingsCommand>({settings}).then(this, [this, settings] {
        _settingsChannel.publishEvent({.clientSettings = settings}).done();
        return true;
    });
}

// Leaves the local state as it is; a new one is applied and published when a delta brings it.
Task<> UserService::updateTargetedAdsConsentState(bool allow, bool hasSeenGDPRModal) {
    return _connectionService->runCommand<UpdateTargetedAdsConsentStateCommand>({allow, hasSeenGDPRModal});
}

// Needs a logged-in user with a wallet. A currency other than these two gives 0.
int64_t UserService::getCurrency(CurrencyType currency) const {
    if (currency == CurrencyType::Premium) return currentUser->wallet->premium;
    if (currency == CurrencyType::Virtual) return currentUser->wallet->virtualCoins;
    return 0;
}

bool UserService::hasSeasonPass() const {
    const auto& season = currentUser->rewardSeason;
    return season && season->activeEntry && season->activeEntry->boughtSeasonPass;
}

// The player's own divisor comes first and needs no season pass; the season's perk is used when
// that divisor is about zero. Fractions are cut off: 10 medals with a divisor of 1.5 is 6.67 and
// gives 6.
int UserService::getMedalsRequired() const {
    const int base = cachedGameData()->medalsRequired();
    const float divisor = currentUser->mysteryBoxUserData->seasonPassMedalsPerkMultToUse;
    // Values within 0.01 of zero count as unset, which also keeps the division away from zero.
    if (std::abs(divisor) > 0.01f) return int(float(base) / divisor);
    if (!hasSeasonPass()) return base;
    const float perk = getService<RewardSeasonServiceApi>()->getMedalsPerkMult();
    return perk > 0 ? int(float(base) / perk) : base;
}

Duration UserService::getDurationToOpenBag(Duration defaultDuration) const {
    if (!hasSeasonPass()) return defaultDuration;
    const float perk = getService<RewardSeasonServiceApi>()->getOpenBagPerkMult();
    // Cut to whole seconds: 90 seconds with a perk of 4 is 22.5 and gives 22. A perk of zero or
    // less leaves the default.
    return perk > 0 ? Duration::fromSeconds(std::trunc(defaultDuration.totalSeconds() / perk)) : defaultDuration;
}

} // namespace tidelark
