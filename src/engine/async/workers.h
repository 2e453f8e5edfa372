// Work off the main thread. Results come back at the start of a frame.
#pragma once

#include "engine/async/promise.h"

namespace tidelark {

enum class WorkerMode {
    Threads,
    /// Work runs on the main thread at the next frame's start, so that a run can be repeated exactly.
    FrameBoundary,
};

void setWorkerMode(WorkerMode mode);
WorkerMode workerMode();

/// Queues `action` for the start of the next frame of the game that runs on this thread.
void postToMainThread(Action<> action);

/// The main thread of the game that runs on the calling thread. Each game of a journey has its own, so a thread that
/// the game's code did not start posts through one that was taken on the main thread. Copied and used on any thread.
class MainThread {
public:
    static MainThread current();
    void post(Action<> action) const;

private:
    explicit MainThread(void* pool) : _pool(pool) {}
    void* _pool;
};

namespace detail {
void submitWork(Callback<RefBase()> work, const PromiseBase& result);
}

/// `work` captures values only, and must not touch scenes, promises or signals. What it throws rejects the result.
template <class F>
auto runOnWorker(F work) {
    using Result = decltype(work());
    Promise<Result> result;
    auto boxed = [work = std::move(work)]() mutable -> RefBase {
        if constexpr (std::is_void_v<Result>) return work(), RefBase();
        else return makeRef<Result>(work());
    };
    detail::submitWork({noOwner, std::move(boxed)}, result);
    return result;
}

} // namespace tidelark
