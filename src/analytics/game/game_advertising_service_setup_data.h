// Picks the ad provider: the native SDK where there is a Java side, the dummy elsewhere.
#pragma once

#include "analytics/ads/advertising_service.h"

namespace tidelark {

class GameAdvertisingServiceSetupData final : public IAdvertisingServiceSetupData {
public:
    /// The advertising service must be registered.
    GameAdvertisingServiceSetupData();

    AdvertisingServiceProviderApi& provider() const override { return *_provider; }

private:
    Ref<AdvertisingServiceProviderApi> _provider;
};

} // namespace tidelark
