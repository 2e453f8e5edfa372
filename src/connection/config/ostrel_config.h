// Ostrel is the server's live configuration: named values that it pushes whenever they change.
#pragma once

#include "core/events/event_hub.h"
#include "engine/object/containers.h"

namespace tidelark {

/// A reader takes the value that fits the key; the others keep their defaults.
struct OstrelConfig {
    std::string key;
    bool boolVal = false;
    /// A structured setting carries a JSON document here.
    std::string stringVal;
    float floatVal = 0;
    int intVal = 0;
    /// The channels that a sub-configuration applies to.
    std::vector<std::string> channels;
    std::vector<Ref<OstrelConfig>> subConfigs;
};

using OstrelConfigs = OrderedMap<std::string, Ref<OstrelConfig>>;

/// A new subscriber is told the latest set, once there is one.
struct OstrelUpdatedEvent : EventHubEvent {
    explicit OstrelUpdatedEvent(const OstrelConfigs& configs) : configs(configs), unfilteredConfigs(configs) {}

    /// The sub-configurations that apply to at least one of the channels.
    static std::vector<Ref<OstrelConfig>> getDataListForChannels(const OstrelConfig& config,
                                                                 const std::vector<std::string>& channels);
    /// Empty unless exactly one applies.
    static Ref<OstrelConfig> getDataForChannels(const OstrelConfig& config, const std::vector<std::string>& channels);

    OstrelConfigs configs;
    OstrelConfigs unfilteredConfigs;
};

struct BannerData {
    std::string imageUrl;
    std::string linkUrl;
};

/// The document of a setting that describes banners.
struct BannerConfig {
    OrderedMap<int, BannerData> divisions;
};

} // namespace tidelark
