// What the login providers, the authentication service and the user service tell the other services.
#pragma once

#include "connection/accounts/auth_state.h"
#include "connection/accounts/bel_user.h"
#include "core/events/event_bus.h"
#include "core/events/event_hub.h"

namespace tidelark {

struct AuthCredentialsUpdatedEvent : EventHubEvent {
    explicit AuthCredentialsUpdatedEvent(Ref<AuthCredentials> authCredentials)
        : authCredentials(std::move(authCredentials)) {}

    /// Empty after a logout.
    Ref<AuthCredentials> authCredentials;
};

struct BelUserLoginEvent : EventHubEvent {
    explicit BelUserLoginEvent(Ref<BelUser> user) : user(std::move(user)) {}

    Ref<BelUser> user;
};

struct TargetAdsConsentStateUpdatedEvent : EventHubEvent {
    explicit TargetAdsConsentStateUpdatedEvent(bool targetedAdsAllowed) : targetedAdsAllowed(targetedAdsAllowed) {}

    bool targetedAdsAllowed;
};

struct AuthCredentialsRevokedEvent : Quillon::EventBase {
    explicit AuthCredentialsRevokedEvent(Callback<bool(NetworkIdentity)> networkIdentityPredicate)
        : networkIdentityPredicate(std::move(networkIdentityPredicate)) {}

    /// True for the identities that lost their credentials.
    Callback<bool(NetworkIdentity)> networkIdentityPredicate;
};

struct GuestCredentialsUpdatedEvent : Quillon::EventBase {
    explicit GuestCredentialsUpdatedEvent(std::string token) : token(std::move(token)) {}

    /// The guest token to use from now on.
    std::string token;
};

struct AuthServiceConfiguredEvent : Quillon::EventBase {
    explicit AuthServiceConfiguredEvent(Ref<AuthConfig> authConfig) : authConfig(std::move(authConfig)) {}

    Ref<AuthConfig> authConfig;
};

} // namespace tidelark
