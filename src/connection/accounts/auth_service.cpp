#include "connection/accounts/auth_service.h"

#include "connection/accounts/account_verification.h"
#include "connection/accounts/current_user_social_info_updated_event.h"
#include "connection/boot/boot_service.h"
#include "connection/connection_service_api.h"
#include "engine/async/combinators.h"
#include "engine/describe/enums.h"
#include "engine/object/containers.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace tidelark {

namespace {

constexpr auto noNetworkSelected = "No auth network selected";

NetworkIdentity identityOf(const LoginInfo& login) {
    return {login.network, login.networkUserId};
}

} // namespace

AuthService::AuthService(Ref<IAuthServiceSetupData> gameSetupData)
    : setupData(std::move(gameSetupData)), requestService(getService<RequestServiceApi>()) {
    authCredentialsUpdatedChannel =
        eventHub().registerPublisher<AuthCredentialsUpdatedEvent>(this, &AuthService::generateInitialStateEvents);
    eventHub().subscribe<CurrentUserSocialInfoUpdatedEvent>(this, &AuthService::handleSocialInfoUpdated);
    eventBus().Subscribe<AuthCredentialsRevokedEvent>(this, &AuthService::handleCredentialsRevoked);
    migrateOldAuthState();
    authState = loadAuthState();
    _verification = makeRef<AccountVerification>(Action<>(this, [this] { updateAuthCredentials(authCredentials); }));
}

void AuthService::destroy() {
    if (EventHub::instanceValid()) {
        eventHub().unsubscribe(this);
        eventHub().unregisterPublisher<AuthCredentialsUpdatedEvent>(this);
    }
    if (EventBusRef::instanceValid()) eventBus().Unsubscribe(this);
}

Task<> AuthService::init() {
    if (!pendingAuthConfig)
        pendingAuthConfig = getService<BootServiceApi>()->getBootConfig().then(
            noOwner, [](const Ref<BootConfig>& config) { return config->authConfig; });

    // A provider's service may refuse every call until it has seen the configuration.
    const auto authConfig = co_await *pendingAuthConfig;
    eventBus().Publish(AuthServiceConfiguredEvent(authConfig));

    std::vector<Promise<>> prepared;
    for (const auto& provider : setupData->providers()) prepared.push_back(provider->init());
    co_await whenAll(prepared);
}

Task<AutoLoginResponse> AuthService::tryAutoLogin() {
    using enum AutoLoginResponse::Code;
    using Answer = Promise<AutoLoginResponse>;
    const auto& history = authState->loginHistory;
    const auto network = authState->selectedNetwork;
    if (!network) return Answer::resolved({.code = history.empty() ? NEVER_LOGGED_IN : LOGGED_OUT});

    const auto last = firstOrDefault(history, [&](const Ref<LoginInfo>& entry) { return entry->network == network; });
    if (!last) {
        clearSelectedNetwork();
        return Answer::rejected(
            Exception("Previous login credentials don't match current state; rejecting auto-login"));
    }
    return login(last->network, last->networkUserId).then(noOwner, [network] {
        return AutoLoginResponse{network, LOGGED_IN};
    });
}

Task<> AuthService::login(SNID network, std::string networkUserId) {
    const auto provider = getProvider(network);
    if (!provider) return Promise<>::rejected(Exception("Unsupported network: " + enumName(network)));

    constexpr bool refreshToken = true;
    return provider->login(std::move(networkUserId), refreshToken).then(this, [this](const Ref<LoginResult>& result) {
        updateAuthCredentials(result->primaryCredentials);
        updateAuthState([&](AuthState& state) { state.updateWithSuccessfulLogin(*result); });
    });
}

Task<> AuthService::logout(bool autoReload) {
    const auto provider = currentProvider();
    auto loggedOut = provider ? provider->logout() : Promise<>::resolved();
    clearSelectedNetwork();
    if (!autoReload) return loggedOut;
    return loggedOut.then(this, [this] {
        updateAuthCredentials(nullptr);
        setupData->reloadNextFrame("manual logout");
    });
}

Task<> AuthService::connectToNetwork(NetworkIdentity identity) {
    const auto provider = getProvider(identity.socialNetworkId);
    if (!provider) return Promise<>::rejected(Exception(noNetworkSelected));

    const auto link = [](const Ref<AuthCredentials>& credentials) {
        return runCommand<ConnectToNetworkCommand>({credentials});
    };
    const auto switchLogin = [this, identity](const Ref<ConnectToNetworkCommand::Result>& result) {
        if (result->exception) return Promise<>::rejected(NonFatalException(result->exception->message));
        return login(identity.socialNetworkId, identity.socialNetworkUserId);
    };
    return provider->getLoggedInCredentials(identity)
        .then(this, link)
        .then(this, switchLogin)
        .then(this, &AuthService::forgetUnsecuredLogins);
}

AuthService::StatusPromise AuthService::startVerification(std::string countryCode, std::string phoneNumber) {
    return _verification->start(AccountVerificationStatus::Mode::VERIFICATION, countryCode, phoneNumber);
}

AuthService::StatusPromise AuthService::completeVerification(std::string code) {
    return _verification->completeVerification(std::move(code));
}

AuthService::StatusPromise AuthService::startRecovery(std::string countryCode, std::string phoneNumber) {
    return _verification->start(AccountVerificationStatus::Mode::RECOVERY, countryCode, phoneNumber);
}

AuthService::StatusPromise AuthService::completeRecovery(std::string code) {
    return _verification->completeRecovery(std::move(code));
}

AuthService::StatusPromise AuthService::unverifyAccount() {
    return _verification->unverifyAccount();
}

Ref<AccountVerificationStatus> AuthService::getUserAccountVerificationStatus() const {
    return _verification->status();
}

void AuthService::setUserAccountVerificationStatus(std::string userId, AccountVerificationCode statusCode) {
    _verification->setStatusOfUser(std::move(userId), statusCode);
}

std::optional<SNID> AuthService::getActiveNetworkId() const {
    return authCredentials ? authState->selectedNetwork : std::nullopt;
}

bool AuthService::isAccountSecured() const {
    const auto provider = currentProvider();
    return provider && (provider->isSecuredAccountType() || _verification->status()->isVerified());
}

Task<Ref<NetworkUserInfo>> AuthService::getNetworkUserInfo(SNID network) {
    if (const auto provider = getProvider(network)) return provider->getNetworkUserInfo();
    return Promise<Ref<NetworkUserInfo>>::rejected(Exception(noNetworkSelected));
}

Task<bool> AuthService::checkNetworkIdentityAvailable(SNID networkId, std::string networkUserId) {
    co_return (co_await runCommand<CheckNetworkIdentityCommand>({networkId, networkUserId}))->available;
}

Ref<SocialUserInfo> AuthService::getAuthenticatedSocialUserInfo(SNID network) const {
    const auto provider = getProvider(network);
    if (!provider) return nullptr;
    for (const auto& entry : authState->loginHistory)
        if (entry->network == network && provider->isLoggedIn(entry->networkUserId)) return entry->socialUserInfo;
    return nullptr;
}

Task<Ref<AuthCredentials>> AuthService::upgradeAuthCredentials(Ref<AuthCredentials> credentials) {
    return requestService->sendRequest(UpgradeTokenRequest(*credentials));
}

Task<Ref<AuthCredentials>> AuthService::generateTestJwt(NetworkIdentity networkIdentity) {
    return requestService->sendRequest(GenerateTestJwtRequest(networkIdentity));
}

Ref<IAuthProvider> AuthService::getProvider(SNID network) const {
    return firstOrDefault(setupData->providers(),
                          [&](const Ref<IAuthProvider>& provider) { return provider->networkType() == network; });
}

Ref<IAuthProvider> AuthService::currentProvider() const {
    return authState->selectedNetwork ? getProvider(*authState->selectedNetwork) : nullptr;
}

void AuthService::updateAuthCredentials(Ref<AuthCredentials> credentials) {
    authCredentials = std::move(credentials);
    authCredentialsUpdatedChannel.publishEvent(AuthCredentialsUpdatedEvent(authCredentials)).done();
}

std::vector<AuthCredentialsUpdatedEvent> AuthService::generateInitialStateEvents() const {
    if (!authCredentials) return {};
    return {AuthCredentialsUpdatedEvent(authCredentials)};
}

void AuthService::migrateOldAuthState() const {
    const auto oldKey = setupData->oldAuthStateKey();
    const auto oldState = preferences().getString(oldKey);
    if (oldState.empty()) return;
    if (preferences().getString(getAuthStateKey()).empty()) preferences().setString(getAuthStateKey(), oldState);
    preferences().remove(oldKey);
    preferences().save();
}

Ref<AuthState> AuthService::loadAuthState() {
    const auto state = makeRef<AuthState>();
    try {
        if (const auto text = preferences().getString(getAuthStateKey()); !text.empty())
            *state = fromJsonText<AuthState>(text, JsonOptions::plain());
    } catch (const JsonError&) {
        // The parser's message is left out: it may quote a token.
        logWarning("AuthService: ignoring an unreadable login history");
    }
    std::erase_if(state->loginHistory, [](const Ref<LoginInfo>& entry) { return !entry; });
    return state;
}

void AuthService::updateAuthState(const AuthStateTransform& transform) {
    transform(*authState);
    preferences().setString(getAuthStateKey(), toJsonText(authState, JsonOptions::plain()));
}

void AuthService::resetAuthState() {
    preferences().remove(getAuthStateKey());
    preferences().save();
}

void AuthService::clearSelectedNetwork() {
    updateAuthState([](AuthState& state) { state.selectedNetwork.reset(); });
}

void AuthService::forgetUnsecuredLogins() {
    const auto isUnsecured = [this](const Ref<LoginInfo>& entry) {
        const auto provider = getProvider(entry->network);
        return provider && !provider->isSecuredAccountType();
    };
    updateAuthState([&](AuthState& state) { std::erase_if(state.loginHistory, isUnsecured); });
}

void AuthService::handleSocialInfoUpdated(const CurrentUserSocialInfoUpdatedEvent& event) {
    if (!event.networkIdentity) return;
    updateAuthState([&](AuthState& state) {
        for (const auto& entry : state.loginHistory)
            if (identityOf(*entry) == *event.networkIdentity) entry->socialUserInfo = event.socialUserInfo;
    });
}

void AuthService::handleCredentialsRevoked(const AuthCredentialsRevokedEvent& event) {
    const auto isRevoked = [&](const Ref<LoginInfo>& entry) {
        return event.networkIdentityPredicate(identityOf(*entry));
    };
    const bool losesCurrentLogin = std::ranges::any_of(authState->loginHistory, [&](const Ref<LoginInfo>& entry) {
        return entry->network == authState->selectedNetwork && isRevoked(entry);
    });
    updateAuthState([&](AuthState& state) {
        std::erase_if(state.loginHistory, isRevoked);
        if (losesCurrentLogin) state.selectedNetwork.reset();
    });
    if (losesCurrentLogin) setupData->reloadNextFrame({});
}

} // namespace tidelark
