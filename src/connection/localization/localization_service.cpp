#include "connection/localization/localization_service.h"

#include "connection/connection_service_api.h"
#include "connection/localization/localization_topic.h"
#include "core/localization/loc_manager.h"
#include "engine/describe/describe.h"

namespace tidelark {

struct StartLocDataSubscriptionCommand : ClientCommand {
    struct Params {
        std::string language;
        std::int64_t userLocState = 0;
    };
    struct Result {
        Ref<LocFileData> updatedLocData;
    };
};

DESCRIBE(StartLocDataSubscriptionCommand::Params) {
    FIELDS(language, userLocState);
}

DESCRIBE(StartLocDataSubscriptionCommand::Result) {
    FIELD(updatedLocData);
}

LocalizationService::LocalizationService() {
    getTopic<LocalizationTopic>()->initSubscription(
        [](const LocalizationData& data) { LocManager::instance()->applyCurrentUpdatedLocData(data.updatedLocData); });
}

Task<Ref<LocFileData>> LocalizationService::startLocDataSubscription(std::string language, std::int64_t userLocState) {
    return runCommand<StartLocDataSubscriptionCommand>({std::move(language), userLocState})
        .then(noOwner,
              [](const Ref<StartLocDataSubscriptionCommand::Result>& result) { return result->updatedLocData; });
}

} // namespace tidelark
