/*
 * Replaces the stored set with each one the topic delivers, then publishes it. New subscribers and
 * waiting callers are served from the same stored set.
 */
#include "connection/config/ostrel_service.h"

#include "connection/config/ostrel_topic.h"
#include "connection/connection_service_api.h"
#include "engine/async/waits.h"

namespace tidelark {

OstrelService::OstrelService() {
    const auto update = [this](const OstrelData& data) {
        _ostrelConfigs = data.configs;
        publishOstrelUpdatedEvent();
    };
    getTopic<OstrelTopic>()->initSubscription({this, update});
    _channel = eventHub().registerPublisher<OstrelUpdatedEvent>(this, &OstrelService::generateInitialStateEvents);
}

void OstrelService::publishOstrelUpdatedEvent() {
    if (_ostrelConfigs) _channel.publishEvent(OstrelUpdatedEvent(*_ostrelConfigs)).done();
}

// An empty list before the first set means that a new subscriber has nothing to be told yet.
std::vector<OstrelUpdatedEvent> OstrelService::generateInitialStateEvents() const {
    if (!_ostrelConfigs) return {};
    return {OstrelUpdatedEvent(*_ostrelConfigs)};
}

Task<OstrelConfigs> OstrelService::getFilteredConfigs() {
    co_await nextFrame();
    // The optional must hold a set before it is dereferenced below.
    co_await waitUntil(this, [this] { return _ostrelConfigs.has_value(); });
    co_return *_ostrelConfigs;
}

} // namespace tidelark
