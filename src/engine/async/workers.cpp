/*
 * Runs jobs on up to two threads and settles their promises on the game's own thread. A job waits
 * in the queue, runs on a worker and comes back as a posted action, which runPosted calls at the
 * next frame step. In FrameBoundary mode the job itself is posted, so it runs and settles there
 * without a worker. One mutex guards both queues.
 */
#include "engine/async/workers.h"

#include "engine/runtime/frame_system.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tidelark {
namespace {

struct Job {
    Callback<RefBase()> work;
    Ref<PromiseState> result;
    RefBase value;
    Error error;

    // May run on a worker, so it only stores the outcome; deliver is what touches the promise.
    void run() {
        try {
            value = work();
        } catch (...) {
            error = Error::current();
        }
    }

    void deliver() {
        if (error) result->fail(error, ErrorSource::Task);
        else result->resolve(std::move(value));
    }
};

class WorkerPool {
public:
    WorkerMode mode = WorkerMode::Threads;

    ~WorkerPool() { stop(); }

    void submit(Job job) {
        if (mode == WorkerMode::FrameBoundary) {
            return post({noOwner, [job = std::move(job)]() mutable {
                             job.run();
                             job.deliver();
                         }});
        }
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
        // Threads start on demand: the first job starts one, the second another, and later jobs
        // share them.
        if (_threads.size() < threadCount) _threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
        _jobAdded.notify_one();
    }

    void post(Action<> action) {
        const std::scoped_lock lock(_mutex);
        _posted.push_back(std::move(action));
    }

    void runPosted() {
        // The actions are taken out under the lock but run without it, so one may post again; what
        // it posts waits for the next call.
        for (const auto& action : takePosted()) runGuarded(action);
    }

    void stop() {
        // Clearing the threads asks each to stop and joins it, after which the jobs can be cleared
        // without the lock. Posted actions go last, because a job that was still running posts its
        // result before its thread ends.
        _threads.clear();
        _jobs.clear();
        takePosted();
    }

private:
    static constexpr size_t threadCount = 2;

    std::vector<Action<>> takePosted() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_posted, {});
    }

    void work(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // The wait also returns true when a stop is requested while jobs are queued, so the second
        // test is what lets the thread leave them.
        while (_jobAdded.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            // Released while the job runs, so others can submit meanwhile; post takes the same
            // mutex and would deadlock if it were still held.
            lock.unlock();
            job.run();
            // The whole job goes back, so that its promise and captures are freed on the main thread.
            post({noOwner, [job = std::move(job)]() mutable { job.deliver(); }});
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _jobAdded;
    std::deque<Job> _jobs;
    std::vector<Action<>> _posted;
    std::vector<std::jthread> _threads;
};

thread_local WorkerPool pool;
const FrameSystem workerSystem(FramePhase::Network, [] { pool.runPosted(); }, [] { pool.stop(); });

} // namespace

void setWorkerMode(WorkerMode mode) {
    pool.mode = mode;
}

WorkerMode workerMode() {
    return pool.mode;
}

void postToMainThread(Action<> action) {
    pool.post(std::move(action));
}

MainThread MainThread::current() {
    // The pool is thread_local, so the result must not be used after the calling thread has ended.
    return MainThread(&pool);
}

void MainThread::post(Action<> action) const {
    static_cast<WorkerPool*>(_pool)->post(std::move(action));
}

void detail::submitWork(Callback<RefBase()> work, const PromiseBase& result) {
    pool.submit({std::move(work), &result.state()});
}

} // namespace tidelark
