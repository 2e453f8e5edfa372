// Awaitable work on a worker. Unlike the TaskManager's, it completes even when the manager is destroyed meanwhile.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "engine/async/workers.h"

namespace tidelark {

class AwaitTaskManager : public SceneObjectSingleton<AwaitTaskManager> {
public:
    /// While there is no manager, completes at once with a default value and does not run the work.
    template <class F, class T = std::invoke_result_t<F&>>
    static Task<T> SubmitTask(F taskFxn) {
        if (instanceValid()) return instance()->submitTask(std::move(taskFxn));
        if constexpr (std::is_void_v<T>) return Task<>::resolved();
        else return Task<T>::resolved(T());
    }

    template <class F>
    auto submitTask(F taskFxn) const {
        return runOnWorker(std::move(taskFxn));
    }
};

} // namespace tidelark
