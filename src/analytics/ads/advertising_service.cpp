/*
 * Keeps a scene node alive across scene loads for the provider to attach to, and passes consent
 * and cleanup on to that provider.
 */
#include "analytics/ads/advertising_service.h"

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/strings/format.h"
#include "platform/log.h"

namespace tidelark {

AdvertisingService::AdvertisingService() : sceneNode(Node::create("Default Advertising Service Object")) {
    Scenes::keepAcrossLoads(sceneNode);
}

void AdvertisingService::setConsent(bool allowed) {
    logInfo("AdvertisingService: setConsent. allowed = {0}", invariantText(allowed));
    provider().setConsent(allowed);
}

void AdvertisingService::destroy() {
    // Without setup data there is no provider to reach.
    if (setupData) provider().cleanup();
    if (sceneNode) sceneNode->destroy();
}

} // namespace tidelark
