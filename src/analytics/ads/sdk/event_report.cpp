/*
 * Turns the steps of an ad into Json events. Each public method gathers its own entries and hands
 * them to submit, which filters by format, adds the common fields and publishes. The request id is
 * made by the first step submitted and kept until a load failure, a show failure or a dismissal
 * clears it; a step submitted after that gets a new one.
 */
#include "analytics/ads/sdk/event_report.h"

#include "analytics/ads/sdk/configurator.h"
#include "core/time/time_util.h"
#include "core_extras/event_dispatcher.h"

namespace tidelark::TuAds {
namespace {

/// What the SDK sends when it does not know.
constexpr auto NO_NETWORK = "UNKNOWN";

Json::Member networkEntry(const std::string& network) {
    return {"network", network == NO_NETWORK ? Json() : Json(network)};
}

} // namespace

void EventReport::StartLoad() {
    submit("start_load", {});
}

void EventReport::LoadSuccess(const std::string& network) {
    submit("end_load_success", {networkEntry(network), adUnit()});
}

void EventReport::LoadFailure(const std::string& message) {
    submit("end_load_failure", {{"failure_reason", message}, adUnit()});
    // Cleared after submit, which still needs the old id. The next load then counts as a new
    // request.
    _request.exchange({});
}

void EventReport::Show(const std::string& network) {
    submit("show", {networkEntry(network), adUnit(), placementName()});
    // Remembered for Dismiss, whose notice may not know the network.
    _request.with([&](Request& request) { request.networkShown = network; });
}

void EventReport::ShowFailure(const std::string& network, const std::string& message) {
    submit("unavailable", {{"failure_reason", message}, networkEntry(network), adUnit()});
    _request.exchange({});
}

void EventReport::Dismiss(const std::string& network) {
    // Read before the request is cleared below. If "NetA" was shown and the dismissal says
    // "UNKNOWN", the event carries "NetA (Assumed)"; with nothing remembered, the network is left
    // out.
    const auto shown = _request.get().networkShown;
    submit("dismiss", {networkEntry(network == NO_NETWORK && !shown.empty() ? shown + " (Assumed)" : network)});
    _request.exchange({});
}

void EventReport::Click(const std::string& network) {
    submit("click", {networkEntry(network), adUnit()});
}

void EventReport::Reward(const std::string& network) {
    submit("reward_trigger", {networkEntry(network), adUnit()});
}

void EventReport::RewardedVideosButtonPress() {
    if (_format == AdFormat::RewardedVideos) submit("press_button", {placementName(), adUnit()});
}

void EventReport::RewardedVideosRewardAttribution(const std::string& product, int amount) {
    if (_format == AdFormat::RewardedVideos)
        submit("reward_attribution", {{"reward_product", product}, {"reward_amount", amount}, adUnit()});
}

Json::Member EventReport::placementName() const {
    const auto name = _placementName.get();
    return {"placement_name", name.empty() ? Json() : Json(name)};
}

std::string EventReport::requestId() {
    const auto fresh = fmt::format("{}@{}", Configurator::GetUserId(), TimeUtil::systemNow().unixMilliseconds());
    // Test and assignment share one lock, so two threads that race for the first id get the same
    // one. `fresh` is built outside the lock; user "42" at 1700000000000 ms gives
    // "42@1700000000000".
    return _request.with([&](Request& request) { return request.id.empty() ? request.id = fresh : request.id; });
}

void EventReport::submit(const char* step, const Json::Members& entries) {
    const bool isVideo = _format == AdFormat::RewardedVideos;
    // Banners and offer walls are not reported. Returning here, before requestId is called, also
    // means that no id is made for a step that is not sent.
    if (!EventLogging || (!isVideo && _format != AdFormat::Interstitials)) return;

    Json payload =
        Json::object({{"request_id", requestId()}, {"mediator", Configurator::MediatorName()}, {"step", step}});
    for (const auto& [key, value] : entries)
        if (!value.isNull()) payload.set(key, value);
    if (!isVideo) payload.set("type", "interstitial");
    payload.set("tech_version", "8.0.3");

    const Json event = Json::object(
        {{"event_name", isVideo ? "video_ad_funnel" : "interstitial_banner_funnel"}, {"payload", payload}});
    // Runs on whichever thread submitted the step, which can be one of the SDK's.
    Tarsel::EventDispatcher<>::GlobalInstance().Publish("analytics_event", {std::any(event)});
}

} // namespace tidelark::TuAds
