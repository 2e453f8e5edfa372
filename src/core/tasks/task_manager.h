// Work off the main thread, and the way back to it. What is still under way at a soft restart is dropped.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "engine/async/workers.h"

namespace tidelark {

class TaskManager : public SceneObjectSingleton<TaskManager> {
public:
    /// `taskFxn` captures values only. The promise settles on the main thread, with what it returned or threw.
    template <class F>
    auto submitTask(F taskFxn) {
        const auto work = runOnWorker(std::move(taskFxn));
        std::remove_const_t<decltype(work)> outcome;
        settleWhileAlive(work, outcome);
        return outcome;
    }

    /// Safe on any thread.
    void invokeOnEngineThread(Action<> invokeFxn);

private:
    void settleWhileAlive(const PromiseBase& work, const Promise<>& outcome);
};

} // namespace tidelark
