// Rewarded videos through the native ads SDK, one at a time. The SDK is set up once the player's consent is known.
#pragma once

#include "analytics/ads/ad_provider.h"
#include "analytics/ads/sdk/ad_types.h"
#include "analytics/events/analytics_value.h"

#include <memory>

namespace tidelark {

struct PersonalizedAdsConsentUpdatedEvent;
namespace TuAds {
class Placement;
}

// What the provider needs from the game. The key, the logging choice and the policy are asked for
// at SDK setup, the ad unit id anew for each video.
class ITuAdsProviderSetupData {
public:
    virtual ~ITuAdsProviderSetupData() = default;
    virtual std::string sdkKey() const = 0;
    virtual std::string appLovinAdUnitId() const = 0;
    virtual bool enableTuAdsSDKLogging() const = 0;
    virtual TuAds::IDataProtection createDataProtectionPolicy() const = 0;
    // Called just before the show is requested, and only if the placement is ready.
    virtual void onBeginShowAd() = 0;
    // Called at a dismissal or a failed show, before the result is settled.
    virtual void onEndShowAd() = 0;
    virtual void sendAdImpressionAnalyticEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
};

class TuAdsProvider final : public AdvertisingServiceProviderApi {
public:
    explicit TuAdsProvider(Ref<ITuAdsProviderSetupData> setupData);

    /// Whether there is one is known only once it has been asked for.
    Task<bool> isRewardAdAvailable(const std::string& /*placement*/) override { return Promise<bool>::resolved(true); }
    // Refused while another video is in progress. A failed load resolves to AD_ERROR, whereas an
    // ad that loaded but is no longer ready rejects the promise.
    Task<AdResult> showRewardAd(const std::string& placementName) override;

private:
    class RewardVideosListener;

    struct VideoRewardedItem {
        std::string currency;
        int amount = 0;
    };

    struct Request {
        std::string placementName;
        std::shared_ptr<TuAds::Placement> placement;
        Promise<AdResult> showAdPromise = {};
        // Empty until the SDK grants a reward; its presence at the end decides between USER_SEEN
        // and USER_CANCELLED.
        std::optional<VideoRewardedItem> adRewarded = {};
        bool loaded = false;
    };

    void handlePersonalizedAdsConsentUpdatedEvent(const PersonalizedAdsConsentUpdatedEvent& event);
    void initTuAds();
    void handleLoaded(bool success);
    Task<> rewardedVideoAdClosedEvent();
    void resolveRewardedAd(AdResult::RESULT_CODE code);
    void sendAdImpressionAnalytic(const std::string& providerName, const TuAds::ImpressionData& impression);

    Ref<ITuAdsProviderSetupData> providerSetupData;
    // Means that setup was attempted, not that it succeeded.
    bool tuAdsInitialized = false;
    // Empty when no video is in progress.
    std::optional<Request> _request;
};

} // namespace tidelark
