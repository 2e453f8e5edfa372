/*
 * Checks singletons made on demand, settings loaded from resources, the dispatcher that hands work
 * to the main thread, and timeouts. The tests that use a second thread depend on frames: the
 * worker waits for an action that runs only while the test thread runs frames, so the test does
 * that first and joins afterwards. Log lines are collected because several refusals can be seen
 * only there. The timeout tests stand apart, with a fixture that is itself the listener.
 */
#include "core_shelf/engine_thread_dispatcher.h"
#include "core_shelf/singletons.h"
#include "core_shelf/time_out.h"
#include "engine/content/resources.h"
#include "engine/describe/describe.h"
#include "engine/runtime/frame_time.h"
#include "platform/files.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

#include <thread>

namespace tidelark {

using Tarsel::EngineThreadDispatcher;
using Tarsel::SingletonSceneObject;

struct FirstSingleton : SingletonSceneObject<FirstSingleton> {};
struct SecondSingleton : SingletonSceneObject<SecondSingleton> {};
struct DuplicatedSingleton : SingletonSceneObject<DuplicatedSingleton> {};
// Has a type to itself, because the record of a destroyed instance belongs to the type and makes
// Instance() return null from then on.
struct DestroyedSingleton : SingletonSceneObject<DestroyedSingleton> {};
struct WorkerSingleton : SingletonSceneObject<WorkerSingleton> {};
// Names the wrong class as its argument on purpose. It would pass for FirstSingleton, so it must
// be refused with a message.
struct MisnamedSingleton : SingletonSceneObject<FirstSingleton> {};

struct ListedAsset : Tarsel::SingletonDataAsset<ListedAsset> {};

struct BuiltInSettings : Asset, Tarsel::IResourceDataAssetSingletonLoaded {
    int level = 0;
    // Counts OnLoaded() calls. It is not described, so a file cannot set it.
    int loads = 0;
    void OnLoaded() override { ++loads; }
};

DESCRIBE(BuiltInSettings, Asset) {
    FIELD(level);
}

struct UnnamedSettings : BuiltInSettings {};
struct MissingSettings : BuiltInSettings {};

// Adds no fields, but gives the class a description of its own, so that a file can name it as its
// type.
DESCRIBE(UnnamedSettings, BuiltInSettings) {}
DESCRIBE(MissingSettings, BuiltInSettings) {}

namespace {

using testing::Contains;
using testing::HasSubstr;

class SingletonTest : public EngineTest {
protected:
    // Runs on the test thread, which the dispatcher then takes for the main thread.
    SingletonTest() { EngineThreadDispatcher::Initialize(); }

    /// Runs frames until a worker is done, however slowly the machine starts it.
    bool runUntilWorkerDone(const std::atomic<bool>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done && std::chrono::steady_clock::now() < deadline) runFrames();
        // Read once more, so a worker that finishes just at the deadline still counts.
        return done;
    }

    std::vector<std::string> lines;
    // Declared after `lines`, so it is destroyed before the vector it writes to.
    LogListener listener{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(SingletonTest, MakesAMissingInstanceOnTheSingletonsNode) {
    const auto* first = FirstSingleton::Instance();
    const auto* second = SecondSingleton::Instance();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->node()->name, "Singletons");
    EXPECT_EQ(first->node(), second->node());
    EXPECT_EQ(FirstSingleton::Instance(), first);
}

TEST_F(SingletonTest, DestroysASecondInstanceAndKeepsTheFirst) {
    const auto first = Node::create("one")->addComponent<DuplicatedSingleton>();
    const auto second = Node::create("two")->addComponent<DuplicatedSingleton>();
    // The duplicate is still there until a frame has run, as destruction is put off.
    runFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(DuplicatedSingleton::Instance(), first.get());
    EXPECT_THAT(lines, Contains(HasSubstr("there should never be more than 1 DuplicatedSingleton singleton")));

    const auto foreign = Node::create("three")->addComponent<MisnamedSingleton>();
    EXPECT_THAT(lines, Contains(HasSubstr("Make sure you have FirstSingleton : SingletonSceneObject<FirstSingleton>")));
    EXPECT_NE(FirstSingleton::Instance(), static_cast<Component*>(foreign.get()));
}

TEST_F(SingletonTest, NeverReplacesAnInstanceThatWasDestroyed) {
    const auto kept = Node::create("kept")->addComponent<DestroyedSingleton>();
    Node::create("spare")->addComponent<DestroyedSingleton>();
    runFrames();
    EXPECT_EQ(DestroyedSingleton::Instance(), kept.get()) << "Destroying a duplicate changes nothing";

    kept->destroy();
    runFrames();
    // Leaves only what the next Instance() call logs.
    lines.clear();
    EXPECT_EQ(DestroyedSingleton::Instance(), nullptr);
    EXPECT_TRUE(Tarsel::SingletonEngineObjectHelper<DestroyedSingleton>::WasDestroyed());
    EXPECT_THAT(lines, Contains(HasSubstr("Instance 'DestroyedSingleton' already destroyed on application quit")));
    EXPECT_TRUE(findComponents<DestroyedSingleton>().empty()) << "Nothing was made again";
}

TEST_F(SingletonTest, AWorkerGetsTheInstanceThatTheMainThreadMade) {
    WorkerSingleton* fromWorker = nullptr;
    std::atomic<bool> done = false;
    std::jthread worker([&] {
        fromWorker = WorkerSingleton::Instance();
        // Set last, so once the test sees it, `fromWorker` has been written.
        done = true;
    });
    // Joining first would block the very thread that has to make the instance.
    ASSERT_TRUE(runUntilWorkerDone(done));
    worker.join();
    EXPECT_EQ(fromWorker, WorkerSingleton::Instance());
    EXPECT_NE(fromWorker, nullptr);
}

TEST_F(SingletonTest, ListsDataAssetsOnTheDebuggerInDebugBuilds) {
    const auto asset = makeRef<ListedAsset>();
    EXPECT_EQ(ListedAsset::Instance(), asset.get());
    // Both assets stay referenced to the end, so the list holds one entry because the spare was
    // turned away, not because it was gone.
    const auto spare = makeRef<ListedAsset>();
    EXPECT_EQ(ListedAsset::Instance(), asset.get());
#ifndef NDEBUG
    const auto* debugger = Tarsel::SingletonDataAssetDebugger::Instance();
    ASSERT_TRUE(debugger);
    EXPECT_EQ(debugger->node()->name, "Singletons");
    EXPECT_THAT(debugger->singletonDataAssets, testing::ElementsAre(Ref<Asset>(asset)));
#endif
}

TEST_F(SingletonTest, FindsABuiltInResourceNamedAfterItsClass) {
    const TemporaryFolder content;
    writeFileAtomically(content.path() / "resources/BuiltInSettings.asset",
                        R"({"$type": "BuiltInSettings", "level": 3})");
    // Same class but another name, so a level of 9 would mean that the name was not looked at.
    writeFileAtomically(content.path() / "resources/Other.asset", R"({"$type": "BuiltInSettings", "level": 9})");
    writeFileAtomically(content.path() / "resources/a/Second.asset", R"({"$type": "UnnamedSettings", "level": 8})");
    // Written after Second.asset yet taken before it, so the order of writing does not decide.
    writeFileAtomically(content.path() / "resources/a/First.asset", R"({"$type": "UnnamedSettings", "level": 7})");
    addContentFolder(content.path());
    const auto settings = Tarsel::ResourceDataAssetSingleton<BuiltInSettings>::Instance();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->level, 3);
    EXPECT_EQ(Tarsel::ResourceDataAssetSingleton<BuiltInSettings>::Instance(), settings);
    EXPECT_EQ(settings->loads, 1);

    const auto unnamed = Tarsel::ResourceDataAssetSingleton<UnnamedSettings>::Instance();
    ASSERT_TRUE(unnamed) << "Without one of its name, the first of its class is taken";
    EXPECT_EQ(unnamed->level, 7);
    // There are files of its base class, but none of its own, and those do not stand in for it.
    EXPECT_FALSE(Tarsel::ResourceDataAssetSingleton<MissingSettings>::Instance());
}

class DispatcherTest : public SingletonTest {};

TEST_F(DispatcherTest, RunsAtOnceOnTheMainThreadOnlyWhenAsked) {
    std::string ran;
    EngineThreadDispatcher::Invoke([&] { ran += "now "; }, true);
    EngineThreadDispatcher::Invoke(
        [&] {
            ran += "queued ";
            // Queued while the queue is being worked off, and still run by the same runFrames()
            // call.
            EngineThreadDispatcher::Invoke([&] { ran += "same-frame"; }, false);
        },
        false);
    EXPECT_EQ(ran, "now ");
    runFrames();
    EXPECT_EQ(ran, "now queued same-frame");
    EXPECT_TRUE(EngineThreadDispatcher::IsMainThread());
}

TEST_F(DispatcherTest, AWaiterReturnsOnceTheMainThreadRanItsAction) {
    // The second round lets the action throw. The error then turns up on the main thread, while
    // the worker returns as usual.
    for (const bool fails : {false, true}) {
        std::thread::id ranOn;
        std::atomic<bool> returned = false;
        std::jthread worker([&] {
            EXPECT_FALSE(EngineThreadDispatcher::IsMainThread());
            EngineThreadDispatcher::InvokeAndWait([&] {
                ranOn = std::this_thread::get_id();
                if (fails) throw IoError("the action failed");
            });
            // Reached only if InvokeAndWait() returned without throwing.
            returned = true;
        });
        ASSERT_TRUE(runUntilWorkerDone(returned));
        worker.join();
        EXPECT_EQ(ranOn, std::this_thread::get_id());
        EXPECT_EQ(takeErrors().size(), fails ? 1 : 0);
    }
}

TEST_F(DispatcherTest, AFailedActionLeavesTheRestForTheNextFrame) {
    std::string ran;
    EngineThreadDispatcher::Invoke([] { throw IoError("first"); }, false);
    EngineThreadDispatcher::Invoke([&] { ran += "second"; }, false);
    // The exception ends this frame's work on the queue. The failed action is dropped, and
    // "second" stays queued for the next frame.
    runFrames();
    EXPECT_EQ(takeErrors().size(), 1);
    EXPECT_EQ(ran, "");
    runFrames();
    EXPECT_EQ(ran, "second");
}

TEST_F(DispatcherTest, AWaiterIsLetGoWhenTheDispatcherIsGone) {
    std::atomic<bool> ran = false, returned = false;
    std::jthread worker([&] {
        try {
            EngineThreadDispatcher::InvokeAndWait([&] { ran = true; });
        } catch (const InvalidOperation&) { // NOLINT(bugprone-empty-catch): returning either way is what is tested
            // The dispatcher was gone before the action could be queued.
        }
        returned = true;
    });
    // Gives the worker time to queue its action and start waiting. If it is slower, it gets the
    // exception instead, and the checks hold either way.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // No frame has run since the worker started, so the action cannot have run. Destroying the
    // component must release the waiter without running it.
    findComponent<Tarsel::EngineThreadDispatcherRuntime>()->destroyNow();
    while (!returned) std::this_thread::yield();
    worker.join();
    EXPECT_FALSE(ran);

    bool refused = false;
    // Joined at once, so the plain `refused` can be read below without a race.
    std::jthread([&] {
        try {
            EngineThreadDispatcher::InvokeAndWait([] {});
        } catch (const InvalidOperation&) {
            refused = true;
        }
    }).join();
    EXPECT_TRUE(refused) << "With no dispatcher, a waiter would wait for ever";
}

class TimeOutTest : public EngineTest, public Tarsel::TimeOutListener {
protected:
    void OnTimeOut(const std::string& timeoutId) override { calls.push_back({timeoutId, Time::preciseTime()}); }

    // Sets up a timeout without starting it. Those with a listener report to the fixture, which
    // notes the id and the time.
    Ref<Tarsel::TimeOut> made(float seconds, bool listening = true) {
        auto timeOut = makeRef<Tarsel::TimeOut>("bite");
        timeOut->SetComponent(host);
        timeOut->SetTimeOutSeconds(seconds);
        if (listening) timeOut->SetTimeOutListener(this);
        return timeOut;
    }

    Handle<Component> host = Node::create("host")->addComponent<Component>();
    std::vector<std::pair<std::string, double>> calls;
};

TEST_F(TimeOutTest, ANonPositiveTimeFiresAtTheFirstCheck) {
    for (const float seconds : {0.0f, -1.0f}) {
        calls.clear();
        // No frame runs before the check, so the call must come from within StartTimeOut().
        made(seconds)->StartTimeOut();
        ASSERT_EQ(calls.size(), 1) << seconds;
        EXPECT_EQ(calls[0].first, "bite");
    }
}

TEST_F(TimeOutTest, ARestartCountsFromTheSecondStart) {
    const auto timeOut = made(1);
    timeOut->StartTimeOut();
    runSeconds(0.5);
    const double restarted = Time::preciseTime();
    timeOut->StartTimeOut();
    // Long enough for both starts. The first would fire half a second after the restart, so one
    // call about a second after it shows that the old count was dropped.
    runSeconds(3);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_NEAR(calls[0].second - restarted, 1, 0.05);
    EXPECT_FALSE(timeOut->running());
}

TEST_F(TimeOutTest, EndsSilentlyWithoutAListenerOrOnceItsOwnersAreGone) {
    auto unheard = made(0.5, false);
    unheard->StartTimeOut();
    auto stopped = made(0.5);
    stopped->StartTimeOut();
    stopped->StopTimeOut();
    auto dropped = made(0.5);
    dropped->StartTimeOut();
    // Releases the test's only reference while the time is still running.
    dropped.reset();
    // A separate owner, because destroying the shared host would silence the other timeouts as
    // well and prove nothing about them.
    const auto other = Node::create("other")->addComponent<Component>();
    auto orphaned = made(0.5);
    orphaned->SetComponent(other);
    orphaned->StartTimeOut();
    other->node()->destroy();
    runSeconds(1);
    // The time ran out as usual, though nobody was there to hear it.
    EXPECT_FALSE(unheard->running());
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace tidelark
