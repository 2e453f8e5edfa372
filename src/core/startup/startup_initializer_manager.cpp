/*
 * Translates between typed managers and the graph, which knows only names. Registrations become
 * strings and go into the graph until onStart processes it; the graph then calls back here as each
 * routine starts and finishes, and those calls become signals with a whole percentage.
 */
#include "core/startup/startup_initializer_manager.h"

#include "engine/describe/describe.h"
#include "engine/math/scalar.h"

namespace tidelark {

DESCRIBE(StartupInitializerManager, Component) {}

namespace {

// Types arrive as pointers, so the last character, the star, is dropped: "ServiceLocator*" becomes
// "ServiceLocator".
std::string pointeeName(const std::type_info& pointer) {
    auto name = readableTypeName(pointer);
    name.pop_back();
    return name;
}

} // namespace

void StartupInitializerManager::add(const std::type_info& declarer, InitializerRoutine routine,
                                    std::vector<const std::type_info*> dependencies) {
    if (startupDAG.startedProcessing())
        throw InvalidOperation("StartupInitializerManager has already begun PerformStartupSequence.  Consider using an "
                               "InitializerGraph instance if you need it.");
    std::vector<std::string> names;
    names.reserve(dependencies.size());
    for (const auto* dependency : dependencies) names.push_back(pointeeName(*dependency));
    startupDAG.insert(pointeeName(declarer), std::move(routine), names);
}

void StartupInitializerManager::onStart() {
    startupDAG.process().then(this, [this] { initializationComplete(); }).done();
}

void StartupInitializerManager::onStartingInitializer(const std::string& name, float percent) {
    // Stored before the signal, so a listener that reads the field sees the value it was sent.
    // With two initializers the first start reports 33.
    percentProgress = roundToInt(percent);
    onInitializerStart(name, percentProgress);
}

void StartupInitializerManager::onFinishingInitializer(const std::string& name, float percent) {
    percentProgress = roundToInt(percent);
    onInitializerComplete(name, percentProgress);
}

} // namespace tidelark
