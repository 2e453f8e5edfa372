// The steps of one ad's funnel, published as Json under "analytics_event" on the process-wide dispatcher.
#pragma once

#include "analytics/ads/sdk/ad_types.h"
#include "analytics/ads/sdk/guarded.h"
#include "engine/json/json.h"

#include <atomic>

namespace tidelark::TuAds {

/// Each placement has one. Safe on any thread.
class EventReport {
public:
    // Process-wide, as the vendor SDK is.
    static inline std::atomic<bool> EventLogging = false;

    EventReport(AdFormat format, std::string adUnitId) : _format(format), _adUnitId(std::move(adUnitId)) {}

    /// What the game calls the place where the ad is offered.
    void setEventReportingName(std::string name) { _placementName.exchange(std::move(name)); }

    void StartLoad();
    void LoadSuccess(const std::string& network);
    void LoadFailure(const std::string& message);
    void Show(const std::string& network);
    void ShowFailure(const std::string& network, const std::string& message);
    void Dismiss(const std::string& network);
    void Click(const std::string& network);
    void Reward(const std::string& network);
    void RewardedVideosButtonPress();
    void RewardedVideosRewardAttribution(const std::string& product, int amount);

private:
    struct Request {
        std::string id;
        std::string networkShown;
    };

    /// Null entries are left out.
    void submit(const char* step, const Json::Members& entries);
    std::string requestId();
    Json::Member adUnit() const { return {"ad_unit_id", _adUnitId}; }
    Json::Member placementName() const;

    const AdFormat _format;
    const std::string _adUnitId;
    Guarded<std::string> _placementName;
    Guarded<Request> _request;
};

} // namespace tidelark::TuAds
