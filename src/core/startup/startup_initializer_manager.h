// Collects the managers' start-up routines, and runs them in dependency order once every manager exists.
//
//     void GameLocManager::onCreate() {
//         StartupInitializerManager::instance()->addInitializer<ServiceLocator, AssetManager>(this,
//         &GameLocManager::startupInitializer);
//     }
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "core/startup/startup_dag.h"

namespace tidelark {

class StartupInitializerManager : public SceneObjectSingleton<StartupInitializerManager>, public IStartupGraphHelper {
public:
    /// With the name of the initializer and the percentage reached.
    Signal<std::string, int> onInitializerStart;
    Signal<std::string, int> onInitializerComplete;
    Signal<> initializationComplete;
    int percentProgress = 0;

    /// `routine` returns a Task, a Routine or nothing, and is filed under the class that declares it. A dependency
    /// need only be forward-declared; it is met by a subclass or base class when both are described.
    template <class... Dependencies, class Manager, class R, class Declarer>
    void addInitializer(Manager* manager, R (Declarer::*routine)()) {
        const auto run = [manager, routine]() -> Task<> {
            if constexpr (std::is_void_v<R>) return (manager->*routine)(), Task<>::resolved();
            else return (manager->*routine)();
        };
        add(typeid(Declarer*), {manager, run}, {&typeid(Dependencies*)...});
    }

    bool finished() const { return startupDAG.finishedProcessing(); }

    void onStart() override;
    void onStartingInitializer(const std::string& name, float percent) override;
    void onFinishingInitializer(const std::string& name, float percent) override;

private:
    void add(const std::type_info& declarer, InitializerRoutine routine,
             std::vector<const std::type_info*> dependencies);

    StartupDAG startupDAG{*this};
};

} // namespace tidelark
