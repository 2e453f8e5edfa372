// Owns the logged-in player: logs them in to the game server, applies the wallet, level, store and consent parts of
// each delta, and saves their client settings. It must be the first service to subscribe to the deltas.
#pragma once

#include "connection/accounts/auth_events.h"
#include "core/cache/cache.h"
#include "core/startup/service_locator.h"
#include "services/player/user_events.h"
#include "services/player/user_service_api.h"
#include "services/player/user_service_setup_data.h"

#include <map>

namespace tidelark {

class ConnectionServiceApi;
class RequestServiceApi;
struct SidebandDataUpdatedEvent;

class UserService : public Object, public UserServiceApi, public UserServiceExtApi, public ServiceLocator::IDestroy {
public:
    // The setup data supplies the social profile and the logout, and takes the verification
    // status; another implementation can be passed in.
    explicit UserService(Ref<IUserServiceSetupData> setupData = makeRef<GameUserServiceSetupData>());
    void destroy() override;

    Task<UserLoginData> loginUser(std::string referralCode) override;
    // To be called once loginUser has succeeded; until then the login events are held back.
    void finalizeLogin() override;
    // Null until the login command has succeeded.
    Ref<User> getUser() const override { return currentUser; }
    // Empty until the first loginUser; it may hold a rejected attempt.
    std::optional<Promise<UserLoginData>> getUserLoginDataPromise() const override { return userPromise; }
    std::string getUserId() const override { return currentUser ? currentUser->id : ""; }
    // True after a login failure that was not answered with a logout.
    bool isHandlingLoginFailure() const override { return handlingLoginError; }

    Task<Ref<UserSummary>> getUserSummary(const std::string& userId) override;
    Task<std::vector<Ref<UserGameState>>>
    getUserGameStates(const std::vector<NetworkIdentity>& networkIdentities) override;
    void invalidateUserSummaryCache(const std::string& userId) override;

    Task<bool> updateClientSettings(Ref<ClientSettings> settings) override;
    Task<> updateTargetedAdsConsentState(bool allow, bool hasSeenGDPRModal) override;
    int64_t getCurrency(CurrencyType currency) const override;
    int getMedalsRequired() const override;
    Duration getDurationToOpenBag(Duration defaultDuration) const override;
    void handleWalletSidebandData(const Ref<Wallet>& wallet) override;

private:
    // Defined in the .cpp, so it can be used there alone.
    template <class T, class MakeEvent>
    EventHubChannel<T> registerPublisher(bool (UserService::*hasState)() const, MakeEvent makeEvent);
    bool hasUser() const { return bool(currentUser); }
    // Comes later than hasUser: the user exists before finalizeLogin has announced it.
    bool isLoginFinal() const { return allowUserLoginEventInitialEvents; }
    bool isConsentKnown() const;
    bool hasSeasonPass() const;

    Task<> runLogin(std::string referralCode);
    void handleLoginFailure(const Error& error);
    void handleSidebandData(const SidebandDataUpdatedEvent& event);
    void publishConsent() const;
    Task<std::map<std::string, Ref<UserSummary>>> loadSummaries(std::vector<std::string> userIds);

    Ref<IUserServiceSetupData> _setupData;
    Handle<ConnectionServiceApi> _connectionService;
    Handle<RequestServiceApi> _requestService;

    // The same object that getUser hands out, so callers see deltas as they are applied.
    Ref<User> currentUser;
    // Kept after success too, so that later loginUser calls get the same result.
    std::optional<Promise<UserLoginData>> userPromise;
    // Summaries by user id, for this player and others alike.
    Ref<ICache<std::string, Ref<UserSummary>>> userSummaryCache;
    bool handlingLoginError = false;
    // Opens the replay of both login events to new subscribers; set by finalizeLogin.
    bool allowUserLoginEventInitialEvents = false;

    // The channels are set up in the constructor, each with a condition for its replay, and then
    // used to publish changes.
    EventHubChannel<UserLoginEvent> _loginChannel;
    EventHubChannel<BelUserLoginEvent> _belLoginChannel;
    EventHubChannel<WalletUpdatedEvent> _walletChannel;
    EventHubChannel<ClientSettingsUpdatedEvent> _settingsChannel;
    EventHubChannel<TargetAdsConsentStateUpdatedEvent> _consentChannel;
    EventHubChannel<UserLevelUpdatedEvent> _levelChannel;
};

} // namespace tidelark
