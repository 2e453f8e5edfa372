/*
 * Starts the base managers with a few extra ones and watches the order in which their initializers
 * run, how failures and endless waits are reported, and what is left once the managers are
 * destroyed. The small managers register a load routine in onCreate together with the types it
 * depends on, and the start-up runs the routine when those are done. The dependency graph and the
 * service locator are also tested directly.
 */
#include "core/startup/startup_initializer_manager.h"
#include "engine/async/waits.h"
#include "engine/describe/describe.h"
#include "platform/log.h"
#include "tests/core/core_test.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

using Log = std::vector<std::string>;
using testing::Contains;
using testing::HasSubstr;

// A declaration is enough to name a dependency. No manager of this type is added, so whoever waits
// for it waits for good.
class NobodysManager;

struct DiskManager : Component {};

struct GameDiskManager : DiskManager {
    void onCreate() override { StartupInitializerManager::instance()->addInitializer(this, &GameDiskManager::load); }
    // The one-second wait keeps the start-up visibly unfinished and holds back whatever depends on
    // DiskManager.
    Task<> load() { co_await delay(1); }
};

struct CoreSystemsManager : Component {
    bool fails = false;

    void onCreate() override {
        StartupInitializerManager::instance()->addInitializer<DiskManager, ServiceLocator>(this,
                                                                                           &CoreSystemsManager::load);
    }
    void load() {
        if (fails) throw IoError("Disk full.");
    }
};

struct StrandedManager : Component {
    void onCreate() override {
        StartupInitializerManager::instance()->addInitializer<NobodysManager>(this, &StrandedManager::load);
    }
    void load() {}
};

} // namespace

DESCRIBE(DiskManager, Component) {}
DESCRIBE(GameDiskManager, DiskManager) {}

namespace {

struct StartupTest : CoreTest {
    // Replaces the inherited set-up, because each test calls startBaseManagers itself with its own
    // managers.
    void SetUp() override {}

    Log lines;
    // Declared after lines, so the listener is destroyed before the vector it writes to.
    LogListener listener{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(StartupTest, InitializersRunInDependencyOrderAndABaseTypeIsMetByItsSubclass) {
    Log finished;
    const auto startup = startBaseManagers([&] {
        // Added ahead of the manager it depends on, so the order checked below can only come from
        // the dependencies.
        StartupManager::instance()->addSceneObject<CoreSystemsManager>();
        StartupManager::instance()->addSceneObject<GameDiskManager>();
        StartupInitializerManager::instance()->onInitializerComplete.connect(
            noOwner,
            [&](const std::string& name, int percent) { finished.push_back(fmt::format("{} {}", name, percent)); });
    });
    runFrames();
    EXPECT_EQ(startup->getAllManagers().size(), 11u);
    EXPECT_FALSE(StartupManager::coreLoaded());

    runSeconds(1);
    // GameDiskManager is reported under the base name that CoreSystemsManager asked for.
    EXPECT_EQ(finished, (Log{"ServiceLocator 50", "DiskManager 75", "CoreSystemsManager 100"}));
    EXPECT_TRUE(StartupManager::coreLoaded() && StartupManager::loadingComplete());
    EXPECT_THROW(startup->addSceneObject<StrandedManager>(); takeErrors().at(0).rethrow(), InvalidOperation);

    startup->node()->destroyNow();
    EXPECT_FALSE(StartupManager::loadingComplete() || ServiceLocator::instanceValid());
}

TEST_F(StartupTest, WhatKeepsTheStartUpFromFinishingIsNamedInTheLog) {
    startBaseManagers([] {
        StartupManager::instance()->addSceneObject<GameDiskManager>();
        StartupManager::instance()->addSceneObject<StrandedManager>();
        // Setting the flag after the component exists is early enough, since load first waits a
        // second for the disk manager.
        Node::create("Broken")->addComponent<CoreSystemsManager>()->fails = true;
    });
    runSeconds(2);
    EXPECT_THAT(lines, Contains(HasSubstr("StrandedManager waits for NobodysManager")));
    EXPECT_THAT(lines, Contains(HasSubstr("CoreSystemsManager failed: IoError: Disk full.")));
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_FALSE(StartupManager::loadingComplete());
}

TEST_F(StartupTest, TheGraphRefusesCyclesAndSecondRoutines) {
    StartupInitializerManager helper;
    StartupDAG graph(helper);
    const InitializerRoutine routine = [] { return Task<>::resolved(); };
    graph.insert("A", routine, {"B"});
    // A already depends on B, so the reverse edge would close the circle. The message spells out
    // the path.
    EXPECT_THAT([&] { graph.insert("B", routine, {"A"}); },
                testing::ThrowsMessage<InvalidOperation>("Adding B to A forms a cycle in the graph: A -> B->A"));
    EXPECT_THROW(graph.insert("A", routine, {}), InvalidOperation);
}

TEST_F(CoreTest, ServicesAreFiledByExactApiAndGoWithTheLocator) {
    struct Api {
        virtual ~Api() = default;
    };
    struct Service : Object, Api {};

    const auto service = ServiceLocator::instance()->register_<Api>(makeRef<Service>());
    EXPECT_EQ(getService<Api>(), service);
    // The service is filed under Api only, so asking for its own class finds nothing.
    EXPECT_THROW(getService<Service>(), KeyNotFound);
    EXPECT_THROW(ServiceLocator::instance()->register_<Api>(makeRef<Service>()), InvalidArgument);

    ServiceLocator::instance()->node()->destroyNow();
    // The handle is empty too, so the locator was what kept the service alive.
    EXPECT_FALSE(service || safeGetService<Api>());
}

} // namespace
} // namespace tidelark
