// The ad provider of a build without the ads SDK: a video is the game's own stand-in of a few seconds, which the
// player watches to the end or closes early.
#pragma once

#include "analytics/ads/ad_provider.h"
#include "engine/scene/component.h"

namespace tidelark {

class AdStandIn;

class AdvertisingServiceDummyProvider final : public AdvertisingServiceProviderApi {
public:
    static constexpr auto localUrl = "http://localhost:5668";

    /// The advertising service must be registered.
    AdvertisingServiceDummyProvider();

    Task<bool> isRewardAdAvailable(const std::string& placement) override;
    Task<AdResult> showRewardAd(const std::string& placement) override;

    // For trying out the screens that show ads.
    void setReturn(AdResult::RESULT_CODE code) { resultCode = code; }
    /// Gives the value from before.
    bool setAdsAvailable(bool available);
    bool adAvailableBlocking() const { return adsAvailable; }
    /// Turns availability round after twenty seconds.
    void makeCallbacks();
    void stopCallbacks();
    /// The page on which a tester picks how the video ends. Main thread only.
    std::string advertisingHandler(std::string_view pathAndQuery);
    /// Waits for that pick, and ends the video with it.
    Routine webParseRoutine();

private:
    class WebServerSupportScript : public Component {
    public:
        Routine toggle(Handle<AdvertisingServiceDummyProvider> provider);
        Routine awaitPick(Handle<AdvertisingServiceDummyProvider> provider);
    };

    Task<> play(Promise<AdResult> result);
    void finish(AdResult::RESULT_CODE code);
    void fail(const Error& error);

    bool adsAvailable = true;
    AdResult::RESULT_CODE resultCode = AdResult::RESULT_CODE::USER_SEEN;
    /// Present while a video is under way.
    std::optional<Promise<AdResult>> currentResult;
    std::string placementName;
    std::optional<AdResult::RESULT_CODE> incomingResult;
    std::optional<Routine> toggling;
    Handle<WebServerSupportScript> webServerSupport;
    Handle<AdStandIn> standIn;
};

} // namespace tidelark
