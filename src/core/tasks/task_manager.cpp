/*
 * Both callbacks name this manager as their owner, which ties the posted action and the passing on
 * of a work result to its lifetime.
 */
#include "core/tasks/task_manager.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(TaskManager, Component) {}

void TaskManager::invokeOnEngineThread(Action<> invokeFxn) {
    postToMainThread({this, std::move(invokeFxn)});
}

void TaskManager::settleWhileAlive(const PromiseBase& work, const Promise<>& outcome) {
    work.state().onSettled({this, [outcome](PromiseState& source) { outcome.state().settleLike(source); }});
}

} // namespace tidelark
