/*
 * Drives single ads in the native SDK and brings its notices back. create registers a placement
 * under a unique key, and that key is the first argument of each Java call and of each notice, so
 * a notice finds its placement through the process-wide map. A notice then sets the state, submits
 * the report step and tells the format's listener, in that order. A refused load or show takes the
 * same path as a failure notice. No lock is held while a listener runs, so it may call back into a
 * placement.
 */
#include "analytics/ads/sdk/placement.h"

#include "analytics/ads/sdk/configurator.h"
#include "engine/object/containers.h"

#include <chrono>
#include <cmath>

namespace tidelark::TuAds {
namespace {

// The vendor SDK is one for the process, and calls from threads of its own: process-wide.
Guarded<std::map<std::string, std::shared_ptr<Placement>>> placementsByKey;
// One listener serves all placements of a format; setting another replaces it.
Guarded<std::map<AdFormat, std::shared_ptr<IPlacementListener>>> listeners;

// The counter is atomic, so threads creating placements together draw different numbers. Counter
// 0, format RewardedVideos (4) and clock 123 give "04123".
std::string CreateUniqueKey(AdFormat format) {
    // Process-wide, as the vendor SDK is.
    static std::atomic<std::int64_t> counter = 0;
    return fmt::format("{}{}{}", counter++, int(format), std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace

Placement::Placement(AdFormat format, const std::string& adUnitId)
    : format(format), MediatorKey(adUnitId), uniqueKey(CreateUniqueKey(format)), report(format, adUnitId) {}

std::shared_ptr<Placement> Placement::create(AdFormat format, const std::string& adUnitId) {
    const std::shared_ptr<Placement> placement(new Placement(format, adUnitId));
    // Registered before createAd, so that a notice arriving during that call already finds its
    // placement. The map's pointer keeps the placement alive until Dispose.
    placementsByKey.with([&](auto& placements) { placements[placement->uniqueKey] = placement; });
    placement->call("createAd", {int(format), adUnitId, proxy("com.tarsel.qadsengineplugin.QAdsAdsAdEventCallback")});
    return placement;
}

void Placement::setListener(AdFormat format, std::shared_ptr<IPlacementListener> listener) {
    // The swap leaves the old listener in the parameter, so it is released after the lock is. An
    // empty listener silences the format.
    listeners.with([&](auto& byFormat) { byFormat[format].swap(listener); });
}

void Placement::Dispose() {
    call("destroyAd");
    // The key is copied because erasing may release the last owner, and `uniqueKey` would go with
    // it. Nothing may touch a member after this.
    placementsByKey.with([key = uniqueKey](auto& placements) { placements.erase(key); });
}

JavaValue Placement::call(const char* method, JavaArguments arguments) const {
    if (!_bridge.available()) return {};
    arguments.insert(arguments.begin(), uniqueKey);
    return _bridge.callStatic("com.tarsel.qadsengineplugin.QAdsAdsManagementWrapper", method, arguments);
}

bool Placement::IsReady() const {
    return fromJava<bool>(call("isReady"));
}

bool Placement::Preload() {
    // State and report come before the call, since the SDK can answer on its own thread before
    // loadAd returns; setting them afterwards could overwrite Ready with Loading.
    _state = PlacementState::Loading;
    report.StartLoad();
    if (fromJava<bool>(call("loadAd", {proxy("com.tarsel.qadsengineplugin.QAdsAdsAdLoadCallback")}))) return true;
    OnPlacementLoaded(UNKNOWN_NETWORK, false, "Unable to call the load function from the native wrapper placement.");
    return false;
}

bool Placement::Show(const ShowParams& showParams) {
    _state = PlacementState::RequestingShow;
    if (ShowImpl(showParams)) return true;
    OnPlacementShown(UNKNOWN_NETWORK, false, "Unable to call the show function from the native wrapper placement.");
    return false;
}

// Only banners use the layout; other formats send CustomParams instead.
bool Placement::ShowImpl(const ShowParams& showParams) const {
    const BannerLayout& layout = showParams.layout;
    return fromJava<bool>(format == AdFormat::Banners
                              ? call("showBanner", {int(layout.position), layout.maxWidth, layout.maxHeight})
                              : call("showAd", {toJavaMap(CustomParams)}));
}

bool Placement::ShowAsync(const ShowParams& showParams, std::function<bool()> predicate) {
    if (IsReady()) return Show(showParams);
    // Parameters and predicate are stored before Preload, because the load notice may read them at
    // once. An empty predicate is replaced by one that says yes, since OnPlacementLoaded takes an
    // empty one to mean that no show was asked for. When loading is needed, the answer says only
    // that the load was accepted.
    _showParams.exchange(showParams);
    playOnSuccessPredicate.exchange(predicate ? std::move(predicate) : [] { return true; });
    return Preload();
}

bool Placement::RemoveBanner() {
    const bool removed = fromJava<bool>(call("removeBanner"));
    if (removed) _state = PlacementState::None;
    return removed;
}

std::shared_ptr<JavaProxy> Placement::proxy(const char* interfaceName) {
    const auto route = [](std::string_view notice, const JavaArguments& arguments) {
        const auto key = fromJava<std::string>(arguments.at(0));
        // The pointer is copied out under the lock and used after it, so the placement outlives
        // the notice even if its listener disposes it. Notices for a disposed key are dropped.
        const auto placement = placementsByKey.with([&](auto& placements) { return valueOr(placements, key); });
        if (placement) placement->receive(notice, arguments);
    };
    return std::make_shared<JavaProxy>(JavaProxy{interfaceName, route});
}

template <class Method, class... Args>
void Placement::tell(Method method, const Args&... args) {
    // Copied out so that the listener survives being replaced during its own call. The mutex is
    // not recursive, so a listener called under it would deadlock on setListener.
    const auto listener = listeners.with([&](auto& byFormat) { return valueOr(byFormat, format); });
    if (listener) std::invoke(method, *listener, *this, args...);
}

void Placement::receive(std::string_view notice, const JavaArguments& arguments) {
    const auto text = [&](std::size_t index) { return fromJava<std::string>(arguments.at(index)); };
    // Read only on demand: at() throws when a notice has fewer arguments, and just rewards and
    // impressions use index 3.
    const auto amount = [&] { return fromJava<double>(arguments.at(3)); };

    if (notice == "onAdLoaded") OnPlacementLoaded(text(1), true, "");
    else if (notice == "onAdFailedToLoad") OnPlacementLoaded("", false, text(1));
    else if (notice == "onAdShown") OnPlacementShown(text(1), true, "");
    else if (notice == "onAdShowFailed") OnPlacementShown(text(1), false, text(2));
    else if (notice == "onAdClicked") OnPlacementClicked(text(1));
    else if (notice == "onAdDismissed") OnPlacementDismissed(text(1));
    else if (notice == "onAdRewarded") OnPlacementRewarded(text(1), text(2), int(std::lrint(amount())));
    else if (notice == "onAdImpressionRegistered")
        tell(&IPlacementListener::OnImpressionRegistered, text(1),
             ImpressionData{amount(), text(2), text(4), Configurator::MediatorName()});
}

void Placement::OnPlacementLoaded(const std::string& network, bool success, const std::string& message) {
    _state = success ? PlacementState::Ready : PlacementState::None;
    if (success) report.LoadSuccess(network);
    else report.LoadFailure(message);
    tell(&IPlacementListener::OnLoaded, network, success);

    // Taken out whether or not the load succeeded, so a failed ShowAsync cannot make a later plain
    // Preload show the ad.
    const auto wanted = playOnSuccessPredicate.exchange({});
    if (success && wanted && wanted()) Show(_showParams.get());
}

void Placement::OnPlacementShown(const std::string& network, bool success, const std::string& message) {
    _state = success ? PlacementState::Showing : PlacementState::None;
    if (success) report.Show(network);
    else report.ShowFailure(network, message);
    tell(&IPlacementListener::OnShown, network, success);
}

void Placement::OnPlacementDismissed(const std::string& network) {
    _state = PlacementState::None;
    // Reported before the listener is told: if it starts another load at once, that load gets its
    // own request id.
    report.Dismiss(network);
    tell(&IPlacementListener::OnDismissed, network);
}

void Placement::OnPlacementClicked(const std::string& network) {
    report.Click(network);
    tell(&IPlacementListener::OnClicked, network);
}

void Placement::OnPlacementRewarded(const std::string& network, const std::string& currency, int amount) {
    report.Reward(network);
    if (format == AdFormat::RewardedVideos) tell(&IPlacementListener::OnRewarded, network, currency, amount);
}

} // namespace tidelark::TuAds
