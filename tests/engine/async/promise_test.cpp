/*
 * Checks the order in which promise handlers run, what a chain passes on, which failures are
 * reported and when a waiting coroutine is freed. Most tests keep a pending promise, attach
 * handlers or a task, then settle it by hand and look at the outcome at once. Waits on a clock are
 * moved on by runFrames or await instead.
 */
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/object/scope_guard.h"
#include "engine/runtime/frame_time.h"
#include "tests/support/engine_test.h"

#include <tuple>

namespace tidelark {
namespace {

using PromiseTest = EngineTest;
using Log = std::vector<std::string>;

struct Service : Object {
    int total = 0;

    void add(int amount) { total += amount; }
    Task<int> doubled(Promise<int> input) { co_return 2 * co_await input; }
};

Task<> failAfter(Promise<> start) {
    co_await start;
    throw InvalidOperation("broken");
}

Task<> holdWhileWaiting(Ref<bool> held, Callback<Promise<>()> wait) {
    *held = true;
    // The guard refers to the frame's own copy of held. Locals are destroyed before parameters, so
    // the flag turns false whether the task ends or its frame is destroyed while suspended.
    const ScopeGuard release([&] { *held = false; });
    co_await wait();
}

TEST_F(PromiseTest, HandlersRunAtSettlementInOrderAndChainValuesAndPromises) {
    Log log;
    Promise<int> first;
    Promise<std::string> second;
    // The comma expression logs first and then returns second, so the rest of this chain stays
    // pending until second settles. The later finally takes no value and lets "c!" pass through.
    first.then(noOwner, [&](int value) { return log.push_back("a" + std::to_string(value)), second; })
        .then(noOwner, [&](const std::string& text) { return text + "!"; })
        .finally(noOwner, [&] { log.push_back("finally"); })
        .then(noOwner, [&](std::string text) { log.push_back(text); })
        .done();
    first.then(noOwner, [&] { log.push_back("b"); }).done();

    first.resolve(1);
    EXPECT_EQ(log, (Log{"a1", "b"}));
    second.resolve("c");
    EXPECT_EQ(log, (Log{"a1", "b", "finally", "c!"}));
    EXPECT_THROW(first.resolve(2), InvalidOperation);
    EXPECT_FALSE(first.tryResolve(2));
}

TEST_F(PromiseTest, ARejectionSkipsToCatchWhichMayGiveAValue) {
    const auto recovered =
        Promise<int>::rejected(NonFatalException("no"))
            .then(noOwner, [](int) { return 1; })
            .catch_(noOwner, [](const Error& error) { return error.is<NonFatalException>() ? 2 : 3; });
    EXPECT_EQ(recovered.result(), 2);
    EXPECT_TRUE(Promise<int>::resolved(4).catch_(noOwner, [] {}).isResolved());
}

TEST_F(PromiseTest, OnlyThrownOrDoneFailuresThatNobodySeesAreReported) {
    std::ignore = Promise<>::rejected(Exception("quiet")).then(noOwner, [] {});
    std::ignore = failAfter(Promise<>::resolved()).catch_(noOwner, [] {});
    std::ignore = failAfter(Promise<>::rejected(Cancelled()));
    EXPECT_EQ(takeErrors().size(), 0u);

    // A stored rejection is reported because of done, while an error thrown inside a task or
    // handler is reported without it. A finally does not count as handling the error.
    Promise<>::rejected(Exception("loud")).done();
    std::ignore = failAfter(Promise<>::resolved()).finally(noOwner, [] {});
    std::ignore = Promise<>::resolved().then(noOwner, [] { throw Exception("handler"); });
    EXPECT_EQ(takeErrors().size(), 3u);
}

TEST_F(PromiseTest, AHandlerOfAGoneOwnerIsSkippedAndTheChainGoesOnCancelled) {
    auto service = makeRef<Service>();
    Promise<int> amount;
    const auto chain = amount.then(service, &Service::add);
    service.reset();
    amount.resolve(1);
    EXPECT_TRUE(chain.isCancelled());
}

TEST_F(PromiseTest, AMemberTaskKeepsItsObjectUntilItEnds) {
    auto service = makeRef<Service>();
    const Handle<Service> handle = service;
    Promise<int> input;
    // The suspended task holds a reference to its object and the handle does not, so the handle
    // shows when the object dies: after the task has returned 2 * 21.
    const auto output = service->doubled(input);
    service.reset();
    EXPECT_TRUE(handle);
    input.resolve(21);
    EXPECT_EQ(output.result(), 42);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->add(1), NullReference);
}

TEST_F(PromiseTest, AWaitThatCanNeverEndFreesItsFrame) {
    const auto held = makeRef<bool>();
    auto never = std::make_optional<Promise<>>();
    // The callback returns a copy of the promise. Once never is cleared, nobody outside the frame
    // can settle what it waits for, and the frame is freed at that moment.
    holdWhileWaiting(held, {noOwner, [&] { return *never; }}).done();
    EXPECT_TRUE(*held);
    never.reset();
    EXPECT_FALSE(*held);

    // Here the callback, itself held by the frame, owns the promise that the frame waits for. This
    // cycle lasts until abandonPendingTasks ends it.
    holdWhileWaiting(held, {noOwner, [kept = Promise<>()] { return kept; }}).done();
    EXPECT_TRUE(*held);
    abandonPendingTasks();
    EXPECT_FALSE(*held);
}

TEST_F(PromiseTest, Combinators) {
    Promise<int> slow;
    const auto all = whenAll(std::vector{slow, Promise<int>::resolved(2)});
    EXPECT_EQ(whenAny({slow, Promise<>::resolved()}).result(), 1);
    EXPECT_THROW(await(withTimeout(slow, 0.5f)), TimedOut);
    slow.resolve(1);
    EXPECT_EQ(all.result(), (std::vector{1, 2}));
    // The first promise never settles, so a result here shows that whenAll fails at the first
    // failure without waiting for the rest.
    EXPECT_EQ(outcomeOf(whenAll({Promise<>(), failAfter(slow)})).result().message(), "broken");

    Log log;
    await(inSequence({{noOwner, [&] { return log.push_back("a"), nextFrame(); }},
                      {noOwner, [&] { return log.push_back("b"), nextFrame(); }}}));
    EXPECT_EQ(log, (Log{"a", "b"}));
}

TEST_F(PromiseTest, WaitsFollowTheirClockTokenAndOwner) {
    Time::timeScale = 0.5f;
    CancellationSource source;
    auto owner = makeRef<Service>();
    // Sixty frames make one real second. At a time scale of 0.5 the scaled second needs 120
    // frames, so real ends on the 60th frame and scaled on the 120th.
    const auto scaled = delay(1);
    const auto real = realDelay(1);
    const auto cancelled = delay(1, source.token());
    const auto orphaned = waitUntil(owner, [] { return false; });
    source.cancel();
    owner.reset();

    runFrames(59);
    EXPECT_TRUE(real.isPending() && cancelled.isCancelled() && orphaned.isCancelled());
    runFrames(1);
    EXPECT_TRUE(real.isResolved() && scaled.isPending());
    runFrames(60);
    EXPECT_TRUE(scaled.isResolved());
}

TEST_F(PromiseTest, WorkersReturnValuesAndErrorsOnTheMainThread) {
    for (const auto mode : {WorkerMode::FrameBoundary, WorkerMode::Threads}) {
        setWorkerMode(mode);
        EXPECT_EQ(await(runOnWorker([] { return std::string("done"); }), 1e6), "done");
        EXPECT_THROW(await(runOnWorker([] { throw IoError("Disk full."); }), 1e6), IoError);
    }
}

TEST_F(PromiseTest, ASignalRaisesOverASnapshotAndSurvivesAThrowingListener) {
    Signal<int> signal;
    Service service;
    // A raise calls the listeners it had at its start: add still gets 1 though it is disconnected
    // here, and the new listener waits for the next raise, or the total would be 101.
    signal.connectOnce(noOwner, [&] {
        signal.disconnect(&service, &Service::add);
        signal.connect(noOwner, [&](int amount) { service.add(100 * amount); });
        throw Exception("first");
    });
    signal.connect(&service, &Service::add);
    signal(1);
    EXPECT_EQ(service.total, 1);
    EXPECT_EQ(takeErrors().size(), 1u);
    {
        const ScopedConnection scoped = signal.connect(&service, &Service::add);
    }
    signal(2);
    EXPECT_EQ(service.total, 201);
}

} // namespace
} // namespace tidelark
