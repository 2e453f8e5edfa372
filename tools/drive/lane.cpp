#include "tools/drive/lane.h"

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
    }
    turnTaken().notify_all();
    current().serveUntil([&] { return call.done; });
    if (call.error) std::rethrow_exception(call.error);
}

void Lane::serveUntil(const std::function<bool()>& done) {
    std::unique_lock lock(turns());
    while (!done()) {
        if (_calls.empty()) {
            turnTaken().wait(lock);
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
        turnTaken().notify_all();
    }
}

} // namespace tidelark
