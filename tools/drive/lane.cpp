#include "tools/drive/lane.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

namespace tidelark {
namespace {

// Never destroyed: parked lanes wait on them while the process ends.
std::mutex& turns() {
    static auto& mutex = *new std::mutex;
    return mutex;
}
std::condition_variable& turnTaken() {
    static auto& changed = *new std::condition_variable;
    return changed;
}

thread_local Lane* ownLane = nullptr;

/// Counts the calls made and done, so that a waiting lane can spin on it for a moment before it sleeps: a turn is
/// often over within microseconds, and waking a thread that sleeps can take far longer than the turn itself.
std::atomic<unsigned> turnsTaken = 0;
/// Only a moment: a game's frame takes far longer, and spinning through it takes the processor from other runs' games.
constexpr auto spinBeforeSleep = std::chrono::microseconds(20);

void spinWhileUnchanged(unsigned seen) {
    const auto end = std::chrono::steady_clock::now() + spinBeforeSleep;
    while (turnsTaken.load(std::memory_order_acquire) == seen && std::chrono::steady_clock::now() < end) {
    }
}

} // namespace

struct Lane::Call {
    const std::function<void()>& work;
    std::exception_ptr error;
    bool done = false;
};

Lane& Lane::current() {
    if (!ownLane) ownLane = new Lane;
    return *ownLane;
}

Lane& Lane::start() {
    auto* lane = new Lane;
    std::promise<void> started;
    std::thread([lane, &started] {
        ownLane = lane;
        lane->_thread = std::this_thread::get_id();
        started.set_value();
        lane->serveUntil([] { return false; });
    }).detach();
    started.get_future().wait();
    return *lane;
}

bool Lane::isCurrent() const {
    return _thread == std::this_thread::get_id();
}

void Lane::run(const std::function<void()>& work) {
    if (isCurrent()) return work();
    Call call{work};
    {
        const std::scoped_lock lock(turns());
        _calls.push_back(&call);
        ++turnsTaken;
    }
    turnTaken().notify_all();
    current().serveUntil([&] { return call.done; });
    if (call.error) std::rethrow_exception(call.error);
}

void Lane::serveUntil(const std::function<bool()>& done) {
    std::unique_lock lock(turns());
    while (!done()) {
        if (_calls.empty()) {
            const unsigned seen = turnsTaken;
            lock.unlock();
            spinWhileUnchanged(seen);
            lock.lock();
            if (turnsTaken == seen && _calls.empty() && !done()) turnTaken().wait(lock);
            continue;
        }
        Call* call = _calls.front();
        _calls.erase(_calls.begin());
        lock.unlock();
        try {
            call->work();
        } catch (...) {
            call->error = std::current_exception();
        }
        lock.lock();
        call->done = true;
        ++turnsTaken;
        turnTaken().notify_all();
    }
}

} // namespace tidelark
