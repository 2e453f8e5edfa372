// The game's one door to rewarded videos. Register it, then give it its setup data: a provider may look it up.
#pragma once

#include "analytics/ads/ad_provider.h"
#include "core/startup/service_locator.h"

namespace tidelark {

class IAdvertisingServiceSetupData {
public:
    virtual ~IAdvertisingServiceSetupData() = default;
    virtual AdvertisingServiceProviderApi& provider() const = 0;
};

class AdvertisingServiceApi : public Object {
public:
    virtual void setSetupData(Ref<IAdvertisingServiceSetupData> setupData) = 0;
    /// A rejection means that no ad is available.
    virtual Task<AdResult> showRewardAd(const std::string& placement) = 0;
    virtual Task<bool> isRewardAdReady(const std::string& placement) = 0;
    virtual bool validate() const = 0;
    /// Called when the availability of ads changes.
    virtual void registerCallback(const Action<>& callback) = 0;
    virtual void removeCallback(const Action<>& callback) = 0;
    virtual void setConsent(bool allowed) = 0;
    virtual Handle<Node> getSceneNode() const = 0;
};

class AdvertisingService final : public AdvertisingServiceApi, public ServiceLocator::IDestroy {
public:
    AdvertisingService();

    void setSetupData(Ref<IAdvertisingServiceSetupData> data) override { setupData = std::move(data); }
    Task<AdResult> showRewardAd(const std::string& placement) override { return provider().showRewardAd(placement); }
    Task<bool> isRewardAdReady(const std::string& placement) override {
        return provider().isRewardAdAvailable(placement);
    }
    bool validate() const override { return provider().validate(); }
    void registerCallback(const Action<>& callback) override { provider().installCallback(callback); }
    void removeCallback(const Action<>& callback) override { provider().removeCallback(callback); }
    void setConsent(bool allowed) override;
    Handle<Node> getSceneNode() const override { return sceneNode; }
    void destroy() override;

private:
    AdvertisingServiceProviderApi& provider() const { return setupData->provider(); }

    Ref<IAdvertisingServiceSetupData> setupData;
    Handle<Node> sceneNode;
};

} // namespace tidelark
