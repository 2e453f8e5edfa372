// Checks once that the analytics and messaging SDK can run, for everyone who must wait for that.
#pragma once

#include "core/startup/scene_object_singleton.h"
#include "platform/phone/sdk_dependencies.h"

namespace tidelark {

class FirebaseInitializerManager : public SceneObjectSingleton<FirebaseInitializerManager> {
public:
    /// The first call starts the check. An unavailable SDK still resolves.
    static Task<DependencyStatus> initFirebase();

    void onCreate() override;

private:
    /// There is nothing to prepare, but other initializers depend on this one.
    void startupInitializer() {}

    std::optional<Promise<DependencyStatus>> internalInitPromise;
};

} // namespace tidelark
