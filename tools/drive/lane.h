// The thread that a game of the journey runs on. The game's statics are thread_local, so that each game has its own;
// the first game runs on the driver's own thread. Only one lane runs at a time: one that calls another waits for it,
// and meanwhile carries out what is asked of itself, so that the games and the server take turns in a fixed order.
#pragma once

#include <functional>
#include <thread>
#include <vector>

namespace tidelark {

class Lane {
public:
    /// The lane of the calling thread, made on first use.
    static Lane& current();
    /// A lane with a thread of its own. The thread stays until the process ends, so that what its statics hold is
    /// kept as the main thread's is: some of it is made never to be destroyed.
    static Lane& start();

    /// Runs `work` on this lane and waits for it, rethrowing what it threw.
    void run(const std::function<void()>& work);
    bool isCurrent() const;

    Lane(const Lane&) = delete;
    Lane& operator=(const Lane&) = delete;

private:
    struct Call;
    Lane() = default;
    /// Carries out calls to this lane until `done` holds.
    void serveUntil(const std::function<bool()>& done);

    std::vector<Call*> _calls;
    std::thread::id _thread = std::this_thread::get_id();
};

} // namespace tidelark
