#include "analytics/ads/advertising_service_dummy_provider.h"

#include "analytics/ads/ad_stand_in.h"
#include "engine/async/combinators.h"
#include "engine/async/waits.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace tidelark {
namespace {

using Dummy = AdvertisingServiceDummyProvider;
using enum AdResult::RESULT_CODE;

constexpr float VIDEO_SECONDS = 5;
constexpr float TOGGLE_SECONDS = 20;

struct Choice {
    const char* word;
    const char* button;
    const char* confirmation;
    AdResult::RESULT_CODE code;
};

// The word is both the path in the button's link and what the handler looks for in a request, so
// no word may contain another: the first match in this order wins.
constexpr Choice CHOICES[] = {{"CANCEL", "CANCEL AD", "Cancelled the Ad", USER_CANCELLED},
                              {"WATCH", "WATCH WHOLE AD", "Viewed the Ad", USER_SEEN},
                              {"CLICKTHROUGH", "CLICKED THROUGH AD", "Clicked the Ad", USER_CLICKED_THROUGH},
                              {"ERROR", "AD SERVICE ERROR", "Ad service returns an error.", AD_ERROR}};

std::string page(std::string_view body) {
    return fmt::format("<html><body>{}</body></html>", body);
}

std::string choicePage() {
    std::string body = "Click on an advertising result.<br>";
    for (const Choice& choice : CHOICES)
        body += fmt::format(R"(<button onclick="location='{}/{}'">{}</button>)", Dummy::localUrl, choice.word,
                            choice.button);
    return page(body);
}

} // namespace

Dummy::AdvertisingServiceDummyProvider()
    : webServerSupport(getServiceSceneNode()->addComponent<WebServerSupportScript>()) {}

Task<bool> Dummy::isRewardAdAvailable(const std::string& /*placement*/) {
    return Promise<bool>::resolved(adsAvailable);
}

Task<AdResult> Dummy::showRewardAd(const std::string& placement) {
    // Both refusals come before any state changes, so a refused call leaves a running video alone.
    if (!adsAvailable)
        return refused("AdvertisingServiceDummyProvider: showRewardAd - Ads arent available yet, you cant call this!");
    if (currentResult)
        return refused("AdvertisingServiceDummyProvider: Trying to start a new video before previous one is done");
    placementName = placement;
    // This copy and the stored promise share one outcome: finish settles the stored one, and the
    // caller and the coroutine see it here.
    const auto result = currentResult.emplace();
    play(result).done();
    return result;
}

Task<> Dummy::play(Promise<AdResult> result) {
    const auto loading = Scenes::loadAsync(AdStandIn::sceneName);
    if (const Error failure = co_await outcomeOf(Promise<>(loading))) {
        // The provider may have gone during the wait, or the result been settled, and fail needs a
        // stored promise to take.
        if (alive() && result.isPending()) fail(failure);
        co_return;
    }
    const Handle<Scene> scene = loading.result();
    standIn = scene ? scene->findComponent<AdStandIn>() : nullptr;
    if (!standIn) {
        // A scene without the component is still loaded, so it has to be unloaded here.
        if (scene) Scenes::unload(scene);
        if (alive() && result.isPending())
            fail(Exception("AdvertisingServiceDummyProvider: the video cannot be shown"));
        co_return;
    }
    const bool watched = co_await standIn->play(VIDEO_SECONDS);
    if (scene) Scenes::unload(scene);
    // The test page may have ended it already.
    if (alive() && result.isPending()) finish(watched ? resultCode : USER_CANCELLED);
}

// Needs a video under way, since value() throws on an empty optional. The promise is taken out
// before it is resolved, so whoever is waiting can already ask for another video.
void Dummy::finish(AdResult::RESULT_CODE code) {
    std::exchange(currentResult, std::nullopt).value().resolve({placementName, this, code});
    if (const auto shown = std::exchange(standIn, nullptr)) shown->finish();
}

void Dummy::fail(const Error& error) {
    std::exchange(currentResult, std::nullopt).value().reject(error);
}

// Listeners are told even when the value stays the same.
bool Dummy::setAdsAvailable(bool available) {
    const bool before = std::exchange(adsAvailable, available);
    fireStatusChangeCallbacks();
    return before;
}

void Dummy::makeCallbacks() {
    // A second call starts no second routine; only stopCallbacks empties this.
    if (!toggling) toggling = webServerSupport->toggle(this);
}

void Dummy::stopCallbacks() {
    if (const auto routine = std::exchange(toggling, std::nullopt)) routine->stop();
}

std::string Dummy::advertisingHandler(std::string_view pathAndQuery) {
    // A pick not yet taken is kept: further requests get the choices again and cannot replace it.
    if (incomingResult) return choicePage();
    for (const Choice& choice : CHOICES) {
        // Looks anywhere in the path and query, in capitals only: "/WATCH" picks USER_SEEN, while
        // "/" matches nothing and gets the choices.
        if (pathAndQuery.find(choice.word) == std::string_view::npos) continue;
        incomingResult = choice.code;
        return page(fmt::format("{}<br>Close This Window", choice.confirmation));
    }
    return choicePage();
}

Routine Dummy::webParseRoutine() {
    return webServerSupport->awaitPick(this);
}

Routine Dummy::WebServerSupportScript::toggle(Handle<Dummy> provider) {
    co_await nextFrame();
    co_await delay(TOGGLE_SECONDS);
    provider->setAdsAvailable(!provider->adsAvailable);
    provider->fireStatusChangeCallbacks();
}

Routine Dummy::WebServerSupportScript::awaitPick(Handle<Dummy> provider) {
    while (!provider->incomingResult) co_await nextFrame();
    // Taking the pick clears it, so the page can accept one for the next video. With no video
    // under way it stays stored.
    if (provider->currentResult) provider->finish(std::exchange(provider->incomingResult, std::nullopt).value());
}

} // namespace tidelark
