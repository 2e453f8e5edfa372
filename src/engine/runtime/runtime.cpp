#include "engine/runtime/runtime.h"

#include "engine/runtime/frame_system.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>

namespace tidelark {
namespace {

thread_local bool running = false;
thread_local bool quitWanted = false;

/// Screens and locations come and go all the time. Handing their memory back to the system, only to fault it in again
/// for the next, costs more than building the nodes does. Large blocks, which are pictures, do go back.
void keepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

} // namespace

Runtime::Runtime(WorkerMode workers) {
    if (std::exchange(running, true)) throw InvalidOperation("A runtime is already running");
    quitWanted = false;
    Time::_now = {};
    Time::timeScale = 1;
    setWorkerMode(workers);
    keepFreedMemory();
}

Runtime::~Runtime() {
    LifeCycle::broadcast([](Component& component) { component.onApplicationQuit(); });
    Scenes::destroyAll();
    abandonPendingTasks();
    FrameSystem::shutDownAll();
    // Guards released by the steps above may have made nodes or waits of their own.
    Scenes::destroyAll();
    abandonPendingTasks();
    setErrorHandler({});
    running = false;
}

void Runtime::frame(double seconds, const std::function<void()>& render) {
    auto& now = Time::_now;
    const double scaled = std::min(seconds, double(Time::maximumDeltaTime)) * Time::timeScale;
    now = {float(scaled), float(seconds), now.time + scaled, now.unscaledTime + seconds, now.frame + 1};

    for (int phase = 0; phase <= int(FramePhase::Destruction); ++phase) {
        FrameSystem::run(FramePhase(phase));
        if (FramePhase(phase) == FramePhase::Render && render) runGuarded(render);
    }
}

void Runtime::setPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    LifeCycle::broadcast([paused](Component& component) { component.onApplicationPause(paused); });
}

void Runtime::setFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    LifeCycle::broadcast([focused](Component& component) { component.onApplicationFocus(focused); });
}

void Runtime::requestQuit() {
    quitWanted = true;
}
bool Runtime::quitRequested() {
    return quitWanted;
}

} // namespace tidelark
