#include "engine/async/waits.h"
#include "engine/math/rotation.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace tidelark {
namespace {

using Log = std::vector<std::string>;

struct Marker {
    virtual ~Marker() = default;
};

struct Probe : Component, Marker {
    Log& log;
    std::string failIn;
    int ticks = 0;

    explicit Probe(Log& log) : log(log) {}

    void note(const std::string& hook) {
        log.push_back(node()->name + " " + hook);
        if (hook == failIn) throw Exception(hook);
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    Routine tick() {
        for (;; ++ticks) co_await nextFrame();
    }
    Routine nest() { co_await tick(); }
    Task<bool> aliveAfter(Promise<> wait) {
        co_await wait;
        co_return alive();
    }
};

struct SelfHiding : Component {
    int disables = 0;
    void onEnable() override { node()->hide(); }
    void onDisable() override { ++disables; }
};

struct SceneTest : EngineTest {
    ~SceneTest() override { runtime.reset(); }
    Log takeLog() { return std::exchange(log, {}); }
    Log log;
};

TEST_F(SceneTest, HooksRunInOrderAndOneThatThrowsEndsOnlyItself) {
    const auto root = Node::createDormant("a");
    root->addComponent<Probe>(log)->failIn = "update";
    const auto child = Node::create("b", root)->addComponent<Probe>(log);
    EXPECT_EQ(takeLog(), Log{});

    Scenes::active()->adopt(root);
    EXPECT_EQ(takeLog(), (Log{"a create", "b create", "a enable", "b enable"}));
    root->destroy();
    EXPECT_TRUE(child);
    runFrames();
    EXPECT_EQ(takeLog(),
              (Log{"a start", "b start", "a update", "b update", "a disable", "b disable", "a destroy", "b destroy"}));
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, AComponentMaySwitchItselfOffWhileBeingEnabled) {
    const auto component = Node::create("a")->addComponent<SelfHiding>();
    EXPECT_FALSE(component->isActiveAndEnabled());
    component->node()->show();
    EXPECT_EQ(component->disables, 2);
}

TEST_F(SceneTest, RoutinesEndWithTheirNodeButTasksOutliveIt) {
    const auto probe = Node::create("a")->addComponent<Probe>(log);
    const auto outer = probe->nest();
    runFrames(2);
    outer.stop();
    runFrames(2);
    EXPECT_EQ(probe->ticks, 2);

    const auto ticking = probe->tick();
    probe->node()->hide();
    EXPECT_FALSE(ticking.running());

    const auto stillAlive = probe->aliveAfter(delay(1));
    probe->node()->destroy();
    EXPECT_FALSE(await(stillAlive));
}

TEST_F(SceneTest, QueriesFindInterfacesAndRespectActivity) {
    const auto root = Node::create("root");
    const auto leaf = Node::create("leaf", Node::create("branch", root));
    const auto probe = leaf->addComponent<Probe>(log);
    EXPECT_EQ(root->getComponentInChildren<Marker>(), probe);
    EXPECT_EQ(Node::find("branch/leaf"), leaf);

    leaf->parent()->hide();
    EXPECT_FALSE(findComponent<Probe>() || Node::find("leaf"));
    EXPECT_EQ(findComponents<Marker>(Include::Inactive).size(), 1u);
    EXPECT_THROW(root->setParent(leaf), InvalidArgument);
}

TEST_F(SceneTest, WorldPosesAreCurrentAfterEveryWrite) {
    const auto parent = Node::create("parent");
    const auto child = Node::create("child", parent);
    child->hide();
    child->setLocalPosition({0, 0, 1});
    EXPECT_EQ(child->position(), Vector3(0, 0, 1));
    parent->setEulerAngles({0, 90, 0});
    parent->setLocalScale(Vector3(2));
    EXPECT_LT(glm::distance(child->position(), {2, 0, 0}), 1e-5f);

    child->setPosition({5, 6, 7});
    child->setParent({}, KeepPose::World);
    EXPECT_LT(glm::distance(child->position(), {5, 6, 7}), 1e-5f);
    EXPECT_LT(glm::distance(child->forward(), worldRight), 1e-5f);
}

TEST_F(SceneTest, ASingleLoadUnloadsAllButKeptNodesAndResolvesAfterStarts) {
    Scenes::define("lake", {noOwner, [&] {
                                const auto root = Node::createDormant("water");
                                root->addComponent<Probe>(log);
                                return std::vector{root};
                            }});
    const auto kept = Node::create("kept");
    const auto lost = Node::create("lost");
    Scenes::keepAcrossLoads(kept);

    const auto loading = Scenes::loadAsync("lake", LoadMode::Single).finally(noOwner, [&] { log.push_back("loaded"); });
    EXPECT_EQ(await(loading), Scenes::active());
    EXPECT_EQ(takeLog(), (Log{"water create", "water enable", "water start", "water update", "loaded"}));
    EXPECT_TRUE(kept && !lost);
    EXPECT_ANY_THROW(await(Scenes::loadAsync("no such scene")));
}

} // namespace
} // namespace tidelark
