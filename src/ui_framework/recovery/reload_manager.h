// The soft restart: every node and service of the running game goes, and the boot scene is loaded again in the same
// process. This manager alone lives through it.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class ReloadManager : public SceneObjectSingleton<ReloadManager> {
public:
    /// Ignored while a restart is under way. `message` is the reason, for the log.
    static void reloadNextFrame(std::string message);

    /// For state outside every node that a layer above keeps, such as a sequence under way: `step` clears it at each
    /// restart. Called as the program starts.
    static void addResetStep(void (*step)());

    /// From the request until the boot scene is loaded.
    bool willReloadNextFrame() const { return _stage != Stage::Idle; }

    void onLateUpdate() override;

private:
    enum class Stage { Idle, Waiting, TearDownDue, BootDue };

    Routine waitForSceneLoads();
    static void resetGlobalState();
    void destroyNodesAndServices() const;

    Stage _stage = Stage::Idle;
    std::string pendingReloadMessage;
};

} // namespace tidelark
