// Follows a pending deep link once the game is ready for it. The link stays pending, for the screen it leads to;
// commands that it does not know are left to the screens that look for them.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class DeepLinkingServiceApi;
struct DeepLinkDescription;

class UIDeepLinkingUtils : public SceneObjectSingleton<UIDeepLinkingUtils> {
public:
    void setReadyForDeepLinks() { readyForDeepLinks = true; }
    void clearReadyForDeepLinks() { readyForDeepLinks = false; }

    bool deepLinkNavigationRequested() const;
    std::string uiPathForDeepLink() const;
    /// Marks the pending link as followed.
    void deepLinkLevelUpdate();
    void processDeeplinkFlow();

    void onCreate() override;
    void onUpdate() override { processDeeplinkFlow(); }

private:
    void startupInitializer();
    Ref<DeepLinkDescription> pendingLink() const;

    Handle<DeepLinkingServiceApi> deepLinkingService;
    bool readyForDeepLinks = false;
};

} // namespace tidelark
