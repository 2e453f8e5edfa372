// Fetches the game server's boot configuration, once a run.
#pragma once

#include "connection/accounts/auth_state.h"
#include "engine/async/promise.h"

namespace tidelark {

class RequestServiceApi;

struct BootConfig {
    Ref<AuthConfig> authConfig;
    /// Names of screens; empty for none.
    std::string customBootScreen;
    std::string customBootForegroundScreen;

    const std::string& customBootBackgroundScreen() const { return customBootScreen; }
};

class BootServiceApi : public Object {
public:
    /// Every caller shares the first request, even when it failed.
    virtual Task<Ref<BootConfig>> getBootConfig() = 0;
};

class BootService : public BootServiceApi {
public:
    /// The request service must be registered.
    BootService();

    Task<Ref<BootConfig>> getBootConfig() override;

private:
    Handle<RequestServiceApi> requestService;
    std::optional<Promise<Ref<BootConfig>>> pendingBootConfig;
};

} // namespace tidelark
