// The first game code that runs. It fetches the runtime configuration, however long that takes, and then puts the
// start-up manager on its own node.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/instant.h"

namespace tidelark {

class RuntimeConfigService;

class BootFlowManager : public Component {
public:
    static constexpr int noWifiTriggerShowTime = 5;

    Event<> onNoWifi;
    /// Said while the connection is sought, from the built-in texts: no table is loaded yet.
    std::string noWifiLocKey;
    Event<std::string> onNoWifiText;
    Event<> onFoundWifi;
    /// The start-up manager takes it over.
    Ref<RuntimeConfigService> runtimeConfigService;

    void onCreate() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;

private:
    void armNoWifiTrigger();
    Task<> fetchUntilAvailable();
    void startTheGame();

    std::optional<Instant> noWifiTriggerTime;
    int retries = 0;
};

} // namespace tidelark
