// The fixture for everything that stands on the core: a test platform, a runtime and the base managers.
#pragma once

#include "core/startup/service_locator.h"
#include "core/startup/startup_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_platform.h"

namespace tidelark {

/// Leaves the game's part of the start-up to the test.
class BareStartupManager : public StartupManager {
public:
    std::function<void()> addTestManagers;

protected:
    void installUnhandledExceptionHandler() override {}
    CrashManager::LoadData getCrashManagerLoadData() override { return {}; }
    int getTargetFrameRate() override { return 60; }
    void preInitialize() override {}
    void addManagers() override {
        if (addTestManagers) addTestManagers();
    }
    void registerServices() override {}
};

/// Creates the base managers, then calls `addManagers`, all in the next frame.
inline Handle<StartupManager> startBaseManagers(std::function<void()> addManagers = {}) {
    const auto startup = Node::create("GameManagers")->addComponent<BareStartupManager>();
    startup->addTestManagers = std::move(addManagers);
    return startup;
}

class CoreTest : public EngineTest {
protected:
    ~CoreTest() override { runtime.reset(); }

    void SetUp() override {
        startBaseManagers([this] { addManagers(); });
        runFrames();
    }
    /// The place for managers that have an initializer, and for services.
    virtual void addManagers() {}
    void beforeFrame(double seconds) override { testPlatform.clock.advance(seconds); }

    TestPlatform testPlatform;
};

} // namespace tidelark
