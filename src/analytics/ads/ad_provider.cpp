/*
 * What ad providers have in common: leaving the event hub, finding the node of the registered
 * service to attach to, and turning a request down.
 */
#include "analytics/ads/ad_provider.h"

#include "analytics/ads/advertising_service.h"
#include "core/events/event_hub.h"
#include "engine/describe/describe.h"
#include "platform/log.h"

namespace tidelark {

DESCRIBE_ENUM(AdResult::RESULT_CODE, USER_SEEN, USER_CANCELLED, USER_CLICKED_THROUGH, AD_ERROR);

void AdvertisingServiceProviderApi::cleanup() {
    if (EventHub::instanceValid()) eventHub().unsubscribe(this);
}

// Never gives null, so callers can use the node unchecked; the service must be registered first.
Handle<Node> AdvertisingServiceProviderApi::getServiceSceneNode() {
    const auto service = safeGetService<AdvertisingServiceApi>();
    if (!service) throw Exception("Provider Requires AdvertisingServiceApi");
    if (!service->getSceneNode()) throw Exception("Provider Requires AdvertisingServiceApi with a SceneNode attached");
    return service->getSceneNode();
}

// The reason arrives as a rejected task, not as a throw from the call.
Task<AdResult> AdvertisingServiceProviderApi::refused(const std::string& reason) {
    logError("{}", reason);
    return Promise<AdResult>::rejected(Exception(reason));
}

} // namespace tidelark
