/*
 * Describes the live configuration records and picks the sub-configurations that fit a reader's
 * channels.
 */
#include "connection/config/ostrel_config.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(OstrelConfig) {
    FIELDS(key, boolVal, stringVal, floatVal, intVal, channels, subConfigs);
}

DESCRIBE(BannerData) {
    FIELDS(imageUrl, linkUrl);
}

DESCRIBE(BannerConfig) {
    FIELD(divisions);
}

std::vector<Ref<OstrelConfig>> OstrelUpdatedEvent::getDataListForChannels(const OstrelConfig& config,
                                                                          const std::vector<std::string>& channels) {
    std::vector<Ref<OstrelConfig>> matches;
    // For the channels "b" and "c", a variant with "a" is skipped and one with "b" and "c" is
    // added once. A variant that lists no channels does not match.
    for (const auto& variant : config.subConfigs)
        if (std::ranges::find_first_of(variant->channels, channels) != variant->channels.end())
            matches.push_back(variant);
    return matches;
}

Ref<OstrelConfig> OstrelUpdatedEvent::getDataForChannels(const OstrelConfig& config,
                                                         const std::vector<std::string>& channels) {
    const auto matches = getDataListForChannels(config, channels);
    // Two matches give null just as none does, so a caller cannot tell these cases apart.
    return matches.size() == 1 ? matches.front() : nullptr;
}

} // namespace tidelark
