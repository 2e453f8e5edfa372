// One ad in the native SDK, from its loading to its dismissal, and the listener of each format.
#pragma once

#include "analytics/ads/sdk/event_report.h"
#include "platform/phone/sdk/java_bridge.h"

namespace tidelark::TuAds {

class Placement;

/// Called on the SDK's threads, or inside a call that the SDK refuses.
class IPlacementListener {
public:
    virtual ~IPlacementListener() = default;
    virtual void OnLoaded(Placement& placement, const std::string& providerName, bool success) = 0;
    virtual void OnShown(Placement& placement, const std::string& providerName, bool success) = 0;
    virtual void OnDismissed(Placement& placement, const std::string& providerName) = 0;
    virtual void OnImpressionRegistered(Placement& placement, const std::string& providerName,
                                        const ImpressionData& data) = 0;
    virtual void OnClicked(Placement&, const std::string& /*providerName*/) {}
    /// Rewarded videos only.
    virtual void OnRewarded(Placement&, const std::string& /*providerName*/, const std::string& /*currency*/,
                            int /*amount*/) {}
};

class Placement {
public:
    static constexpr auto UNKNOWN_NETWORK = "Unknown";

    /// The SDK's notices reach it until it is disposed, whoever else holds it.
    static std::shared_ptr<Placement> create(AdFormat format, const std::string& adUnitId);
    static void setListener(AdFormat format, std::shared_ptr<IPlacementListener> listener);

    // A call that the SDK refuses answers false, and reaches the listener as a failure too.
    bool Preload();
    bool Show(const ShowParams& showParams);
    /// Loads first if it must, and then shows unless `predicate` says no.
    bool ShowAsync(const ShowParams& showParams, std::function<bool()> predicate = {});
    bool RemoveBanner();
    void Dispose();

    bool IsReady() const;
    PlacementState State() const { return _state; }
    bool IsLoading() const { return _state == PlacementState::Loading; }
    bool IsRequestingShow() const { return _state == PlacementState::RequestingShow; }
    bool IsShowing() const { return _state == PlacementState::Showing; }

    const AdFormat format;
    /// The ad unit's id.
    const std::string MediatorKey;
    const std::string uniqueKey;
    /// Passed with a show.
    TextMap CustomParams;
    EventReport report;

private:
    Placement(AdFormat format, const std::string& adUnitId);

    static std::shared_ptr<JavaProxy> proxy(const char* interfaceName);
    void receive(std::string_view notice, const JavaArguments& arguments);
    JavaValue call(const char* method, JavaArguments arguments = {}) const;
    bool ShowImpl(const ShowParams& showParams) const;

    void OnPlacementLoaded(const std::string& network, bool success, const std::string& message);
    void OnPlacementShown(const std::string& network, bool success, const std::string& message);
    void OnPlacementDismissed(const std::string& network);
    void OnPlacementClicked(const std::string& network);
    void OnPlacementRewarded(const std::string& network, const std::string& currency, int amount);

    template <class Method, class... Args>
    void tell(Method method, const Args&... args);

    JavaBridge& _bridge = phone<JavaBridge>();
    std::atomic<PlacementState> _state = PlacementState::None;
    Guarded<ShowParams> _showParams;
    Guarded<std::function<bool()>> playOnSuccessPredicate;
};

template <AdFormat Format>
struct FormatEntryPoint {
    static void SetListener(std::shared_ptr<IPlacementListener> listener) {
        Placement::setListener(Format, std::move(listener));
    }
    static std::shared_ptr<Placement> CreateQAdsPlacement(const std::string& adUnitId) {
        return Placement::create(Format, adUnitId);
    }
};

using RewardedVideos = FormatEntryPoint<AdFormat::RewardedVideos>;
using Interstitials = FormatEntryPoint<AdFormat::Interstitials>;
using Banners = FormatEntryPoint<AdFormat::Banners>;

} // namespace tidelark::TuAds
