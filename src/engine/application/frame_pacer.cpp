#include "engine/application/frame_pacer.h"

#include "engine/runtime/frame_time.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace tidelark {

double FramePacer::waitForNextFrame() {
    std::this_thread::sleep_until(_due);
    const auto now = SteadyClock::now();
    const int rate = Time::targetFrameRate > 0 ? Time::targetFrameRate : 60;

    // Counting from when the frame was due keeps oversleeping from adding up. A late frame is not made up for.
    _due = std::max(_due + SteadyClock::duration(std::chrono::seconds(1)) / rate, now);
    return std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace tidelark
