// Subscribes to the server's texts of one language, and hands the tables that it pushes to the LocManager.
#pragma once

#include "core/localization/loc_file_data.h"
#include "engine/async/promise.h"

namespace tidelark {

class LocalizationServiceApi : public Object {
public:
    /// `userLocState` is the version that the client holds. The result is empty when the server has nothing newer.
    virtual Task<Ref<LocFileData>> startLocDataSubscription(std::string language, std::int64_t userLocState) = 0;
};

class LocalizationService : public LocalizationServiceApi {
public:
    /// The connection service must be registered.
    LocalizationService();

    Task<Ref<LocFileData>> startLocDataSubscription(std::string language, std::int64_t userLocState) override;
};

} // namespace tidelark
