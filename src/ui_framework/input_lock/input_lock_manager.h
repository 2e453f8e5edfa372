// Keeps the named input locks, and tells the blocker whether to swallow touches and show the busy indicator.
// Where one function takes and releases a lock, use InputLock.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "ui_framework/input_lock/input_lock.h"

namespace tidelark {

struct IInputLockController {
    virtual ~IInputLockController() = default;
    virtual void RaiseOnActivateInputLockNoVisual() = 0;
    virtual void RaiseOnActivateInputLockVisual() = 0;
    virtual void RaiseOnDeactivateInputLock() = 0;
};

class InputLockManager : public SceneObjectSingleton<InputLockManager> {
public:
    /// How long input must have been locked before the indicator may show.
    static constexpr float showVisualWaitTime = 3.5f;

    /// A name that is already held is left as it is.
    void addLock(const std::string& key, BusyIndicator indicator = BusyIndicator::Never);
    /// The blocker goes in the next update, so a lock that follows at once leaves no gap.
    void removeLock(const std::string& key);
    void removeAllLocks();

    bool hasLock(const std::string& key) const;
    bool isLocked() const { return !locksList.empty(); }
    bool errorIfLocked() const { return isLocked(); }
    /// In the order they were taken.
    std::vector<std::string> locks() const;

    void registerController(const Handle<IInputLockController>& controller);
    void unRegisterController(const Handle<IInputLockController>& controller);

    void onCreate() override;
    void onUpdate() override;

private:
    struct HeldLock {
        std::string key;
        BusyIndicator indicator;
    };

    void startupInitializer();
    bool anyLockAllowsIndicator() const;
    void releaseBlocker();
    void dispatch() const;

    std::vector<HeldLock> locksList;
    /// Taken before the start-up initializer ran; they count from then on.
    std::vector<HeldLock> pendingLocks;
    float lockElapsedSeconds = 0;
    bool isInitialized = false;
    bool _activateLock = false;
    bool _showingVisual = false;
    Handle<IInputLockController> _inputLockController;
};

} // namespace tidelark
