// The root of the managers' tree. It creates the base managers, lets the game add its own and its services, and
// announces when the core and the whole loading are done.
#pragma once

#include "core/diagnostics/crash_manager.h"
#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class StartupManager : public SceneObjectSingleton<StartupManager> {
public:
    static bool coreLoaded() { return _coreLoaded; }
    static bool loadingComplete() { return _loadingComplete; }
    static bool gameReady() { return _gameReady; }

    Signal<> onCoreLoaded;
    Signal<> onLoadingComplete;
    Signal<> onGameReady;

    /// Puts a manager on a child node named after its class. Without `newObject`, adopts such a node if there is one.
    template <class T>
    void addSceneObject(bool newObject = true) {
        const auto name = readableTypeName(typeid(T));
        if (newObject) Node::create(name, node())->addComponent<T>();
        else if (const auto existing = Node::find(name)) existing->setParent(node(), KeepPose::World);
    }

    template <class T>
    void destroySceneObject() {
        if (const auto existing = Node::find(readableTypeName(typeid(T)))) existing->destroy();
    }

    std::vector<Handle<Node>> getAllManagers() const { return node()->children(); }

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

protected:
    virtual void installUnhandledExceptionHandler() = 0;
    virtual CrashManager::LoadData getCrashManagerLoadData() = 0;
    virtual int getTargetFrameRate() = 0;
    /// Before any base manager exists.
    virtual void preInitialize() = 0;
    virtual void addManagers() = 0;
    virtual void registerServices() = 0;

    virtual void promiseChainUnhandledExceptionHandler(const Error& error);
    virtual void handleInitializerComplete(const std::string& name, int percent);
    virtual void handleInitializationComplete();
    virtual void handleLoadingComplete() {}

    /// These set the flag, then raise the event.
    void raiseOnCoreLoaded();
    void raiseOnLoadingComplete();
    void raiseOnGameReady();

private:
    static inline thread_local bool _coreLoaded = false;
    static inline thread_local bool _loadingComplete = false;
    static inline thread_local bool _gameReady = false;
};

} // namespace tidelark
