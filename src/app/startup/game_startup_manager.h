// The game's start-up: how errors are reported, and which managers and services there are. The two lists are in
// game_managers.cpp and game_services.cpp. See docs/startup.md.
#pragma once

#include "core/startup/startup_manager.h"

namespace tidelark {

class RuntimeConfigService;

class GameStartupManager : public StartupManager {
public:
    static Handle<GameStartupManager> instance() { return as<GameStartupManager>(StartupManager::instance()); }

    /// Empty after a soft restart, which the first start's reload manager has survived.
    Handle<Node> ReloadManagerObj;

    /// The header and the navigation bar are set up: the game counts as ready.
    void OnUIScenesLoaded();

protected:
    void installUnhandledExceptionHandler() override;
    CrashManager::LoadData getCrashManagerLoadData() override;
    int getTargetFrameRate() override { return 60; }
    void preInitialize() override;
    void addManagers() override;
    void registerServices() override;
    void handleLoadingComplete() override;

private:
    Ref<RuntimeConfigService> runtimeConfigService;
};

} // namespace tidelark
