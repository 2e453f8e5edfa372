/*
 * Carries actions from any thread to the main thread, which runs them in the order queued, during
 * onUpdate. Initialize has to be called on the main thread, since it records its caller as such
 * before it creates the component that owns the queue. With no component, Invoke posts through the
 * engine instead, while InvokeAndWait throws. Code that needs both locks takes runtimeLock before
 * the queue's, or both at once.
 */
#include "core_shelf/engine_thread_dispatcher.h"

#include "core_shelf/authoring_editor.h"
#include "engine/async/workers.h"

#include <atomic>
#include <condition_variable>

namespace tidelark::Tarsel {
namespace {

// The core library's dispatcher serves the one main thread that it records: process-wide, as is the lock that any
// thread may take to queue while the main thread destroys the runtime.
std::atomic<std::thread::id> recordedMainThread;
std::mutex runtimeLock;
// Null before Initialize and after onDestroy. Read and written only under runtimeLock; holding
// that lock also keeps onDestroy from finishing while another thread uses the component.
EngineThreadDispatcherRuntime* runtime = nullptr;

/// Lets a waiter go when the action has run, and also when the action is dropped without running.
struct Release {
    std::mutex lock;
    std::condition_variable signal;
    bool done = false;

    void wait() {
        std::unique_lock held(lock);
        // The condition covers a set() that came before the wait, as well as spurious wakeups.
        signal.wait(held, [this] { return done; });
    }
    void set() {
        const std::scoped_lock held(lock);
        done = true;
        signal.notify_all();
    }
};

// The queued closure owns this, so destroying the closure is what wakes the waiter, whether it ran
// or not.
struct ReleaseOnDrop {
    std::shared_ptr<Release> release;
    ~ReleaseOnDrop() { release->set(); }
};

} // namespace

void Internal::EngineThreadDispatcherHelper::Invoke(std::thread::id target, ActionQueue& queue,
                                                    std::function<void()> action, bool runImmediately) {
    // An immediate action overtakes those already queued.
    if (runImmediately && std::this_thread::get_id() == target) return action();
    const std::scoped_lock lock(queue.lock);
    queue.actions.push_back(std::move(action));
}

void Internal::EngineThreadDispatcherHelper::InvokeAndWait(std::thread::id target, ActionQueue& queue,
                                                           std::function<void()> action,
                                                           const std::function<void()>& beforeWait) {
    // Waiting here would never end, because the target thread is the one that empties the queue.
    if (std::this_thread::get_id() == target) return action();
    const auto release = std::make_shared<Release>();
    // Moved into the closure below so that this frame keeps no reference; one left here would
    // block wait() for good.
    auto dropped = std::make_shared<ReleaseOnDrop>(release);
    Invoke(target, queue, [action = std::move(action), dropped = std::move(dropped)] { action(); }, false);
    // Called once the action is queued, so a caller can hold a lock over the queuing and give it
    // up before blocking.
    if (beforeWait) beforeWait();
    release->wait();
}

void Internal::EngineThreadDispatcherHelper::Dispatch(ActionQueue& queue) {
    for (;;) {
        // Declared inside the loop so that each closure is destroyed before the next one runs,
        // which frees its waiter promptly.
        std::function<void()> action;
        {
            const std::scoped_lock lock(queue.lock);
            if (queue.actions.empty()) return;
            action = std::move(queue.actions.front());
            queue.actions.pop_front();
        }
        // Runs outside the lock, so the action may queue others; those run within this same call.
        action();
    }
}

void EngineThreadDispatcherRuntime::InitializeOnLoad() {
    recordedMainThread = std::this_thread::get_id();
}

std::thread::id EngineThreadDispatcherRuntime::mainThread() {
    return recordedMainThread.load();
}

bool EngineThreadDispatcherRuntime::IsMainThread() const {
    return IsMainThreadKnown() && std::this_thread::get_id() == mainThread();
}

bool EngineThreadDispatcherRuntime::IsMainThreadKnown() const {
    return mainThread() != std::thread::id();
}

void EngineThreadDispatcherRuntime::Invoke(std::function<void()> action, bool runImmediately) {
    Internal::EngineThreadDispatcherHelper::Invoke(mainThread(), actions, std::move(action), runImmediately);
}

void EngineThreadDispatcherRuntime::InvokeAndWait(std::function<void()> action) {
    Internal::EngineThreadDispatcherHelper::InvokeAndWait(mainThread(), actions, std::move(action), {});
}

void EngineThreadDispatcherRuntime::onUpdate() {
    Internal::EngineThreadDispatcherHelper::Dispatch(actions);
}

void EngineThreadDispatcherRuntime::onDisable() {
    // Outside an authoring tool the recorded thread outlives the component, so IsMainThread keeps
    // answering.
    if (AuthoringEditor::running) recordedMainThread = std::thread::id();
}

void EngineThreadDispatcherRuntime::onDestroy() {
    // Dropping what is still queued lets its waiters go.
    std::deque<std::function<void()>> dropped;
    {
        const std::scoped_lock lock(runtimeLock, actions.lock);
        if (runtime == this) runtime = nullptr;
        dropped = std::exchange(actions.actions, {});
    }
    // Done outside the locks, since destroying a closure runs the destructors of what it captured,
    // and one that queued an action would block on a lock its own thread holds.
    dropped.clear();
    SingletonSceneObject::onDestroy();
}

void EngineThreadDispatcher::Initialize() {
    {
        const std::scoped_lock lock(runtimeLock);
        // A repeated call changes nothing while a runtime exists, not even the recorded thread.
        if (runtime) return;
    }
    EngineThreadDispatcherRuntime::InitializeOnLoad();
    const auto made = SingletonSceneNode::sceneNode()->addComponent<EngineThreadDispatcherRuntime>();
    const std::scoped_lock lock(runtimeLock);
    runtime = made.get();
}

bool EngineThreadDispatcher::IsMainThread() {
    return IsMainThreadKnown() && recordedMainThread.load() == std::this_thread::get_id();
}

bool EngineThreadDispatcher::IsMainThreadKnown() {
    return recordedMainThread.load() != std::thread::id();
}

void EngineThreadDispatcher::Invoke(std::function<void()> action, bool runImmediately) {
    if (runImmediately && IsMainThread()) return action();
    // Held over both the test and the queuing, so onDestroy can't come between them and leave the
    // action in a queue that nobody empties.
    const std::scoped_lock lock(runtimeLock);
    if (runtime) return runtime->Invoke(std::move(action), false);
    postToMainThread({noOwner, std::move(action)});
}

// Returns when the action has run or was dropped in onDestroy, so a return alone doesn't prove
// that it ran.
void EngineThreadDispatcher::InvokeAndWait(std::function<void()> action) {
    if (IsMainThread()) return action();
    std::unique_lock lock(runtimeLock);
    if (!runtime) throw InvalidOperation("No engine thread dispatcher runs actions on the main thread");
    // The wait happens outside the lock, which the main thread needs to drop the queue at its end.
    Internal::EngineThreadDispatcherHelper::InvokeAndWait(recordedMainThread.load(), runtime->actions,
                                                          std::move(action), [&lock] { lock.unlock(); });
}

} // namespace tidelark::Tarsel
