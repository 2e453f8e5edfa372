// Fetches the runtime configuration, and falls back to the build's own server address when it cannot be had.
#pragma once

#include "connection/config/runtime_config.h"
#include "core/startup/service_locator.h"
#include "engine/async/promise.h"

namespace tidelark {

struct RuntimeConfigSetupData {
    /// Used only as the fallback.
    std::string gameServerURL;
    /// No trailing slash.
    std::string runtimeConfigUrlBase;
    std::string bundleName;
    std::string generatedVersionString;
    int buildNumber = 0;

    /// This build's values, with the addresses that the game was launched with.
    static RuntimeConfigSetupData forThisBuild();
};

struct ConfigFetchException : Exception {
    ConfigFetchException(const std::string& message, bool retry, bool fatal)
        : Exception(message), retry(retry), fatal(fatal) {}

    /// The failure may pass if the request is repeated.
    bool retry;
    /// The document exists but is unusable.
    bool fatal;
};

class RuntimeConfigService : public RuntimeConfigServiceApi, public ServiceLocator::IDestroy {
public:
    static constexpr int MAX_RETRIES = 2;

    explicit RuntimeConfigService(RuntimeConfigSetupData setupData) : _setupData(std::move(setupData)) {}

    /// Callers share a running fetch. A NonFatalException means that the game can go on with the fallback.
    Task<Ref<RuntimeConfig>> fetchRuntimeConfig();

    Ref<RuntimeConfig> getCachedRuntimeConfig() const override { return _cachedConfig; }
    bool isInMaintenanceMode() const override { return _cachedConfig && _cachedConfig->inMaintenanceMode; }
    /// A retry that is waiting is given up.
    void destroy() override { _destroyed = true; }

private:
    void loadRuntimeConfig(int attempts);
    Task<Ref<RuntimeConfig>> requestRuntimeConfig() const;
    void handleSuccess(const Ref<RuntimeConfig>& config);
    void handleFailure(const Error& error, int attempts);

    RuntimeConfigSetupData _setupData;
    bool _destroyed = false;
    std::optional<Promise<Ref<RuntimeConfig>>> _pendingLoad;
    Ref<RuntimeConfig> _cachedConfig;
};

} // namespace tidelark
