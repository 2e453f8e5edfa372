// A guest is one token kept on the device. It is the account's id and its only secret: never log it.
#pragma once

#include "core/startup/service_locator.h"

namespace tidelark {

struct GuestAuthInfo {
    std::string authToken;
};

class GuestServiceApi : public Object {
public:
    /// Like `login`, this makes the token when there is none yet.
    virtual bool isLoggedIn(const std::string& networkUserId) = 0;
    /// Calls back before it returns.
    virtual void login(const Action<GuestAuthInfo>& callback) = 0;
    /// The first token ever replaced is kept aside.
    virtual void setGuestCredentials(const std::string& token) = 0;
    virtual bool hasGuestCredentials() const = 0;
};

class GuestService : public GuestServiceApi, public ServiceLocator::IDestroy {
public:
    static constexpr const char* GUEST_CREDENTIAL_KEY = "GUEST_CREDENTIALS";
    static constexpr const char* ORIGINAL_GUEST_CREDENTIALS_KEY = "ORIGINAL_GUEST_CREDENTIALS";

    GuestService();

    bool isLoggedIn(const std::string& networkUserId) override;
    void login(const Action<GuestAuthInfo>& callback) override { callback(getGuestCredentials()); }
    void setGuestCredentials(const std::string& token) override;
    bool hasGuestCredentials() const override;
    void destroy() override;

private:
    GuestAuthInfo getGuestCredentials();
};

} // namespace tidelark
