/*
 * Runs nodes, components and scene loads through frames and compares the order of what happened
 * with exact expected sequences. Test components append lines to a log held by the fixture, and a
 * test alternates between changing nodes, running frames and draining that log. Because components
 * reach the log by reference or pointer, the runtime has to be torn down before the log is. The
 * last fixture adds a content folder and prefixes its notes with a frame number, so that loads
 * sharing a frame can be told apart from loads in successive ones.
 */
#include "engine/async/waits.h"
#include "engine/content/resources.h"
#include "engine/math/rotation.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_platform.h"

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

    // Logs before throwing, so a hook that fails still leaves its line in the expected sequence.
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
        // The count rises only when an awaited frame resumes the loop, so a routine ended while
        // waiting adds nothing more.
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
    // Hiding here makes onDisable run while the enabling that led to it is still under way.
    void onEnable() override { node()->hide(); }
    void onDisable() override { ++disables; }
};

struct LateOnly : Component {
    Log* log = nullptr;
    void onLateUpdate() override { log->push_back(node()->name + " late"); }
};

class HiddenUpdate : public Component {
public:
    explicit HiddenUpdate(Log& log) : _log(log) {}

private:
    void onUpdate() override { _log.push_back(node()->name + " update"); }
    Log& _log;
};

struct InheritedUpdate : HiddenUpdate {
    using HiddenUpdate::HiddenUpdate;
};

struct SceneTest : EngineTest {
    // This body runs before log is destroyed, whereas the base destructor runs after it; onDisable
    // and onDestroy may still write to the log here.
    ~SceneTest() override { runtime.reset(); }
    // Empties the log, so the next expectation sees only what came after this call.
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
    // Destruction waits for the frame: the child handle stays valid, and both nodes still start
    // and update before their disable and destroy hooks.
    root->destroy();
    EXPECT_TRUE(child);
    runFrames();
    EXPECT_EQ(takeLog(),
              (Log{"a start", "b start", "a update", "b update", "a disable", "b disable", "a destroy", "b destroy"}));
    // The single error is from a's update; its throw stopped neither b's update nor a's own later
    // hooks.
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_FALSE(child);
}

// A frame calls only the hooks that a class overrides, but it finds them declared in private or in a base too.
TEST_F(SceneTest, EachFrameHookReachesEveryOverrideInTheOrderOfEnabling) {
    Node::create("late")->addComponent<LateOnly>()->log = &log;
    Node::create("hidden")->addComponent<HiddenUpdate>(log);
    const auto inherited = Node::create("inherited")->addComponent<InheritedUpdate>(log);
    Node::create("probe")->addComponent<Probe>(log);
    takeLog();
    runFrames();
    // LateOnly was enabled first yet comes last, because late updates follow the updates, just as
    // starts precede them.
    EXPECT_EQ(takeLog(), (Log{"probe start", "hidden update", "inherited update", "probe update", "late late"}));

    inherited->disable();
    runFrames();
    EXPECT_EQ(takeLog(), (Log{"hidden update", "probe update", "late late"}));
    inherited->enable();
    runFrames();
    // Enabling again moves a component to the end of the update order, so inherited now follows
    // probe.
    EXPECT_EQ(takeLog(), (Log{"hidden update", "probe update", "inherited update", "late late"}));
}

TEST_F(SceneTest, AComponentMaySwitchItselfOffWhileBeingEnabled) {
    const auto component = Node::create("a")->addComponent<SelfHiding>();
    EXPECT_FALSE(component->isActiveAndEnabled());
    component->node()->show();
    // One disable comes from addComponent and one from show, since each enabling hides the node
    // again.
    EXPECT_EQ(component->disables, 2);
}

TEST_F(SceneTest, RoutinesEndWithTheirNodeButTasksOutliveIt) {
    const auto probe = Node::create("a")->addComponent<Probe>(log);
    const auto outer = probe->nest();
    runFrames(2);
    // Stopping the outer routine has to stop the nested tick as well: two frames made ticks 2, and
    // two more leave it there.
    outer.stop();
    runFrames(2);
    EXPECT_EQ(probe->ticks, 2);

    const auto ticking = probe->tick();
    probe->node()->hide();
    EXPECT_FALSE(ticking.running());

    // The node is destroyed while the task still waits; being a Task, it resumes anyway and
    // reports alive() as false.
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
    // leaf lies below root, so this parent would close a cycle.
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
    // Scale 2 turns local (0, 0, 1) into (0, 0, 2), and the 90 degree turn about y carries that to
    // (2, 0, 0); the tolerance allows for float rounding.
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

/// Scenes from templates on disk, which a load reads in one frame and builds in the next. The bay is as large as a
/// frame's builds may be.
struct SceneTurnsTest : SceneTest {
    SceneTurnsTest() {
        const auto write = [&](const std::string& name, std::size_t shores) {
            std::vector<std::string> children(shores, R"({"name":"shore"})");
            writeFileAtomically(content / fmt::format("resources/{}.template", name),
                                fmt::format(R"({{"name":"{}","children":[{}]}})", name, fmt::join(children, ",")));
        };
        write("pond", 1);
        write("bay", Scenes::NODES_PER_FRAME);
    }
    // Repeats the base's reset because the platform and folder declared here are destroyed before
    // the base destructor runs.
    ~SceneTurnsTest() override { runtime.reset(); }

    /// What happened in each frame, counted from the one in which the loads are asked for.
    void note(const std::string& what) { log.push_back(fmt::format("{} {}", Time::frameCount() - firstFrame, what)); }

    TestPlatform outside;
    Path content = outside.folder.path() / "content";
    Platform withContent{
        {.dataFolder = outside.folder.path(), .contentFolder = content}, outside.clock, outside.http, outside.sockets};
    std::int64_t firstFrame = Time::frameCount();
};

TEST_F(SceneTurnsTest, ScenesAskedForTogetherTakeTurnsAsFarAsAFramesNodesGo) {
    Scenes::define("cove", {noOwner, [] { return std::vector{Node::createDormant("cove")}; }});
    Scenes::onLoaded().connect(noOwner, [&](const Handle<Scene>& scene, LoadMode) { note(scene->name + " built"); });
    const auto ask = [&](const std::string& name) {
        return Scenes::loadAsync(name).then(noOwner, [this, name](const Handle<Scene>& scene) {
            EXPECT_EQ(scene->name, name);
            note(name + " ready");
            return scene;
        });
    };

    // A template read for the first time ends its frame, and is built in the next; a scene made by code has nothing
    // to read, and one that has been read before is built at once. Small builds share a frame, and a large one ends
    // it. A template that cannot be read fails alone. A load asked for while others wait goes after them.
    const auto pond = ask("pond");
    const auto cove = ask("cove");
    const auto missing = ask("no such scene");
    const auto bay = ask("bay");
    Promise<Handle<Scene>> late;
    std::ignore = pond.then(noOwner, [&](const Handle<Scene>&) { late = ask("pond"); });
    // late is assigned when pond resolves in frame 2, so waiting for bay, ready in frame 3,
    // ensures that it is set before it is awaited.
    await(bay);
    await(late);
    // Frame 1 goes to reading. Bay's nodes use up frame 3, so the second pond, though already
    // read, waits for frame 4.
    EXPECT_EQ(log, (Log{"2 pond built", "2 cove built", "2 pond ready", "2 cove ready", "3 bay built", "3 bay ready",
                        "4 pond built", "4 pond ready"}));
    EXPECT_THROW(std::ignore = missing.result(), ContentNotFound);
    EXPECT_EQ(Scenes::loaded().size(), 4u);
}

} // namespace
} // namespace tidelark
