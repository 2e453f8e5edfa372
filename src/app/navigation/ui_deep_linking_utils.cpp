/*
 * Turns a pending deep link into navigation. A startup step fetches the link service, and from
 * then on each update looks for a link to follow. The link's level is the shared state: 0 means
 * not yet followed, and following it raises the level, so later updates pass it by.
 */
#include "app/navigation/ui_deep_linking_utils.h"

#include "core/startup/service_locator.h"
#include "core/startup/startup_initializer_manager.h"
#include "engine/describe/describe.h"
#include "screens/common/navigation.h"
#include "social/links/deep_linking_service.h"

namespace tidelark {

class CoreSystemsManager;

DESCRIBE(UIDeepLinkingUtils, Component) {}

namespace {
constexpr const char* storePath = "ui_modal_store";
}

void UIDeepLinkingUtils::onCreate() {
    SceneObjectSingleton::onCreate();
    StartupInitializerManager::instance()->addInitializer<CoreSystemsManager>(this,
                                                                              &UIDeepLinkingUtils::startupInitializer);
}

void UIDeepLinkingUtils::startupInitializer() {
    deepLinkingService = getService<DeepLinkingServiceApi>();
}

Ref<DeepLinkDescription> UIDeepLinkingUtils::pendingLink() const {
    // Until the startup step has run the handle is empty, which reads as no link.
    return deepLinkingService ? deepLinkingService->getDeepLinkDescription() : nullptr;
}

bool UIDeepLinkingUtils::deepLinkNavigationRequested() const {
    const auto link = pendingLink();
    return link && link->level == 0 &&
           (link->matchesCommand(DeepLinkDetails::MAIN_MENU) || link->matchesCommand(DeepLinkDetails::STORE));
}

std::string UIDeepLinkingUtils::uiPathForDeepLink() const {
    const auto link = pendingLink();
    return link && link->matchesCommand(DeepLinkDetails::STORE) ? storePath : "MainMenu";
}

void UIDeepLinkingUtils::deepLinkLevelUpdate() {
    if (const auto link = pendingLink(); link && link->level == 0) link->incrementLevel();
}

void UIDeepLinkingUtils::processDeeplinkFlow() {
    if (!readyForDeepLinks || !deepLinkNavigationRequested()) return;
    // The level goes up before the store is opened: the next update would otherwise find the link
    // at 0 again and ask for the store a second time.
    deepLinkLevelUpdate();
    // A main menu link is only marked as followed here, and opens nothing.
    if (uiPathForDeepLink() == storePath) navigation().gotoStore().done();
}

} // namespace tidelark
