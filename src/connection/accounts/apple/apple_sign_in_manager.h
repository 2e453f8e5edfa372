// Tells the authentication service when the player revokes their Apple credentials. Idle where there are none.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class AppleSignIn;

class AppleSignInManager : public SceneObjectSingleton<AppleSignInManager> {
public:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    static void handleCredentialsRevoked();

    /// Null where the facility is not supported.
    AppleSignIn* appleAuthManager = nullptr;
};

} // namespace tidelark
