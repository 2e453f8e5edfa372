// Keeps the latest live configuration and publishes each new set as an OstrelUpdatedEvent.
#pragma once

#include "connection/config/ostrel_config.h"

namespace tidelark {

class OstrelServiceApi : public Object {
public:
    /// Announces the present set again, for a setting that depends on the time. Does nothing before the first set.
    virtual void publishOstrelUpdatedEvent() = 0;
    /// Empty before the first set.
    virtual OstrelConfigs getCachedFilteredConfigs() const = 0;
    /// Waits for the first set. Never resolves within the call.
    virtual Task<OstrelConfigs> getFilteredConfigs() = 0;
};

class OstrelService : public OstrelServiceApi {
public:
    OstrelService();

    void publishOstrelUpdatedEvent() override;
    OstrelConfigs getCachedFilteredConfigs() const override { return _ostrelConfigs.value_or(OstrelConfigs()); }
    Task<OstrelConfigs> getFilteredConfigs() override;

private:
    std::vector<OstrelUpdatedEvent> generateInitialStateEvents() const;

    std::optional<OstrelConfigs> _ostrelConfigs;
    EventHubChannel<OstrelUpdatedEvent> _channel;
};

} // namespace tidelark
