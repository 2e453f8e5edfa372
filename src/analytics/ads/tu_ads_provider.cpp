/*
 * Plays one rewarded video at a time and turns its outcome into an AdResult. The first consent
 * event sets the SDK up; showRewardAd then creates a placement, keeps it in `_request` and loads
 * it. The listener posts the SDK's notices through the relay, and they lead to handleLoaded, which
 * shows the ad, and to rewardedVideoAdClosedEvent, which waits briefly for a reward. Each ending
 * empties `_request` before it settles the promise, so the game may ask for the next video from
 * its continuation.
 */
#include "analytics/ads/tu_ads_provider.h"

#include "analytics/ads/sdk/configurator.h"
#include "analytics/ads/sdk/placement.h"
#include "analytics/consent/personalized_ads_consent_manager.h"
#include "analytics/events/event_names.h"
#include "analytics/main_thread_relay.h"
#include "connection/accounts/auth_events.h"
#include "core/events/event_hub.h"
#include "core/tasks/auto_promise_timer.h"
#include "engine/strings/format.h"
#include "platform/log.h"

namespace tidelark {
namespace {

using namespace TuAds;
using enum AdResult::RESULT_CODE;

/// Some networks announce the reward only after the dismissal.
constexpr float LATE_REWARD_SECONDS = 0.25f;

} // namespace

// Called on the SDK's threads or inside a refused call, so it touches the provider only in actions
// posted to the relay. Those capture copies, as the referenced arguments may be gone by the time
// they run.
class TuAdsProvider::RewardVideosListener final : public IPlacementListener {
public:
    explicit RewardVideosListener(TuAdsProvider* provider) : _relay(provider) {}

    void OnLoaded(Placement&, const std::string&, bool success) override {
        _relay.post([success](TuAdsProvider& provider) { provider.handleLoaded(success); });
    }

    void OnShown(Placement&, const std::string&, bool success) override {
        // A successful show needs no action: the request ends with the dismissal.
        if (success) return;
        _relay.post([](TuAdsProvider& provider) {
            logInfo("TuAdsProvider: Rewarded video failed to show.");
            // Any reward is dropped so that the closing below ends as USER_CANCELLED. Going
            // through the closing also gives onBeginShowAd its matching onEndShowAd.
            if (provider._request) provider._request->adRewarded.reset();
            provider.rewardedVideoAdClosedEvent().done();
        });
    }

    void OnDismissed(Placement&, const std::string&) override {
        _relay.post([](TuAdsProvider& provider) { provider.rewardedVideoAdClosedEvent().done(); });
    }

    void OnRewarded(Placement&, const std::string&, const std::string& currency, int amount) override {
        _relay.post([reward = VideoRewardedItem{currency, amount}](TuAdsProvider& provider) {
            // Only stored here; the result is decided after the closing. A reward without a
            // current request is ignored.
            if (provider._request) provider._request->adRewarded = reward;
        });
    }

    void OnImpressionRegistered(Placement&, const std::string& network, const ImpressionData& data) override {
        _relay.post([network, data](TuAdsProvider& provider) { provider.sendAdImpressionAnalytic(network, data); });
    }

private:
    MainThreadRelay<TuAdsProvider> _relay;
};

TuAdsProvider::TuAdsProvider(Ref<ITuAdsProviderSetupData> setupData) : providerSetupData(std::move(setupData)) {
    // The listener belongs to the format, not to this object, so a second provider would take over
    // the notices of the first.
    RewardedVideos::SetListener(std::make_shared<RewardVideosListener>(this));
    eventHub().subscribe<BelUserLoginEvent>(
        this, [](const BelUserLoginEvent& event) { Configurator::SetUserId(event.user->getId()); });
    eventHub().subscribe<PersonalizedAdsConsentUpdatedEvent>(this,
                                                             &TuAdsProvider::handlePersonalizedAdsConsentUpdatedEvent);
}

void TuAdsProvider::handlePersonalizedAdsConsentUpdatedEvent(const PersonalizedAdsConsentUpdatedEvent& event) {
    logInfo("TuAdsProvider: PersonalizedAdsConsentUpdatedEvent geoPolicy={0} consent = {1}  "
            "TuAdsProvider status = {2} tuAdsInitialized={3} ",
            enumName(event.policy), invariantText(event.consent),
            PersonalizedAdsConsentManager::instance()->getStatus(), invariantText(tuAdsInitialized));
    // The flag is set before the attempt, so setup is tried once, even if it fails.
    if (!std::exchange(tuAdsInitialized, true)) initTuAds();
}

// An exception from the setup data is logged and does not reach the event hub.
void TuAdsProvider::initTuAds() try {
    Configurator::SetLoggingEnabled(providerSetupData->enableTuAdsSDKLogging());
    const bool started = Configurator::SetupQAds(QAdsMediation::AppLovin, providerSetupData->sdkKey(),
                                                 providerSetupData->createDataProtectionPolicy());
    logInfo("TuAdsProvider: initializing the ads SDK. result={}", started);
    // Also reached when the SDK refused to start, but not after an exception.
    Configurator::SetEventReportingEnabled(true);
} catch (const std::exception& failure) {
    logError("TuAdsProvider: Exception occured trying to initialize QAds ex:{}", failure.what());
}

Task<AdResult> TuAdsProvider::showRewardAd(const std::string& placementName) {
    if (_request) return refused("TuAdsProvider: Trying to start a new video before previous one is done");

    const auto adUnitId = providerSetupData->appLovinAdUnitId();
    logInfo("TuAdsProvider: Creating ad for {} AppLovinAdUnit {}", placementName, adUnitId);
    const auto placement = RewardedVideos::CreateQAdsPlacement(adUnitId);
    placement->report.setEventReportingName(placementName);
    // Comes after the name, which this step carries, and before the load, so the press and the
    // load share a request id.
    placement->report.RewardedVideosButtonPress();
    // Must be in place before Preload, whose notices are matched against it.
    _request = Request{placementName, placement};
    // The answer can be ignored: a refusal also reaches the listener as a failed load and ends as
    // AD_ERROR.
    placement->Preload();
    return _request->showAdPromise;
}

void TuAdsProvider::handleLoaded(bool success) {
    if (!success) {
        logError("TuAdsProvider: Rewarded video failed to load.");
        // Nothing was shown yet, so neither onBeginShowAd nor onEndShowAd is called on this path.
        return resolveRewardedAd(AD_ERROR);
    }
    // A repeated load notice must not show the ad twice, and one that comes after the request has
    // ended has nothing to show.
    if (!_request || std::exchange(_request->loaded, true)) return;
    if (_request->placement->IsReady()) {
        // Called before Show, because a refused show leads to onEndShowAd.
        providerSetupData->onBeginShowAd();
        _request->placement->Show({});
        return;
    }
    const Request request = std::exchange(_request, std::nullopt).value();
    const auto problem = fmt::format(
        "TuAdsProvider: Placement '{0}' is not ready to show. rejecting! loadResult=True placement.IsReady=False",
        request.placementName);
    logError("{}", problem);
    request.showAdPromise.reject(NonFatalException(problem));
}

Task<> TuAdsProvider::rewardedVideoAdClosedEvent() {
    providerSetupData->onEndShowAd();
    if (AutoPromiseTimer::instanceInvalid()) co_return;
    // `_request` stays set during the wait, so a new video is refused and a late reward cannot
    // land on it. With a dismissal at 10.00 s, a reward at 10.10 s gives USER_SEEN at 10.25 s; one
    // at 10.30 s comes too late for USER_CANCELLED to change.
    co_await AutoPromiseTimer::instance()->WaitFor(LATE_REWARD_SECONDS);
    if (alive()) resolveRewardedAd(_request && _request->adRewarded ? USER_SEEN : USER_CANCELLED);
}

void TuAdsProvider::resolveRewardedAd(AdResult::RESULT_CODE code) {
    const AdResult result{"unknown", this, code};
    const auto request = std::exchange(_request, std::nullopt);
    // A second ending, such as a dismissal after a failed show, finds no request and is only
    // logged.
    if (!request)
        return logError("TuAdsProvider: Ad result either errored or resolved already. placement={0} result code={1}",
                        result.placementName, enumName(code));

    // Attribution is reported only for a reward that the player is actually granted.
    if (const auto& reward = request->adRewarded; reward && code == USER_SEEN)
        request->placement->report.RewardedVideosRewardAttribution(reward->currency, reward->amount);
    logInfo("TuAdsProvider: Resolving current ad result promise. placement={0} result code={1}", result.placementName,
            enumName(code));
    request->showAdPromise.resolve(result);
}

// Revenue that the SDK left out is sent as 0. Exceptions end here, so a failing analytics call
// does not disturb the ad.
void TuAdsProvider::sendAdImpressionAnalytic(const std::string& providerName, const ImpressionData& impression) try {
    providerSetupData->sendAdImpressionAnalyticEvent(AnalyticsConstants::Event::AD_IMPRESSION_REVENUE,
                                                     {{"providerName", providerName},
                                                      {"ad_unit", impression.AdUnit},
                                                      {"ad_platform", "applovin"},
                                                      {"ad_source", providerName},
                                                      {"ad_format", impression.AdUnit},
                                                      {"currency", impression.RevenueCurrency},
                                                      {"value", invariantText(impression.RevenueAmount.value_or(0))}});
} catch (const std::exception& failure) {
    logError("TuAdsProvider: error sending reward analytic {}", failure.what());
}

} // namespace tidelark
