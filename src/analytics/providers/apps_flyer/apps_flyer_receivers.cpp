/*
 * Takes the SDK's answers as pairs of a callback name and a text. Conversion and attribution data
 * are parsed and kept on a component, where the provider later reads the conversion data, while
 * invite links are just logged.
 */
#include "analytics/providers/apps_flyer/apps_flyer_receivers.h"

#include "analytics/best_effort.h"
#include "engine/describe/describe.h"
#include "engine/scene/scenes.h"

namespace tidelark {

DESCRIBE(AppsFlyerConversionDataHandler, Component) {}
DESCRIBE(GameAppsFlyerUserInviteHandler, Component) {}

// Searches the scenes in order and returns the first match, or an empty handle if no scene has
// one.
Handle<AppsFlyerConversionDataHandler> AppsFlyerConversionDataHandler::find() {
    for (const auto& scene : Scenes::all())
        if (auto handler = scene->findComponent<AppsFlyerConversionDataHandler>()) return handler;
    return {};
}

AppsFlyerSdk::Receiver AppsFlyerConversionDataHandler::receiver() {
    // Captures a handle instead of a bare pointer, so an answer that arrives after the component
    // is gone is dropped.
    return [self = Handle(this)](std::string_view callback, const std::string& text) {
        if (self) self->receive(callback, text);
    };
}

void AppsFlyerConversionDataHandler::receive(std::string_view callback, const std::string& text) {
    Json* const destination = callback == "onConversionDataSuccess" ? &conversionDataDictionary
                              : callback == "onAppOpenAttribution"  ? &attributionDataDictionary
                                                                    : nullptr;
    // The other two are onConversionDataFail and onAppOpenAttributionFailure.
    writeLog(destination ? LogLevel::Info : LogLevel::Error,
             fmt::format("AppsFlyerAnalyticsProvider.{} {}", callback, text));
    // Parsing comes before the assignment, so text that is not valid JSON leaves the earlier data
    // in place.
    if (destination) bestEffort([&] { *destination = Json::parse(text); });
}

void GameAppsFlyerUserInviteHandler::receive(std::string_view callback, const std::string& text) {
    logInfo("AppsFlyerAnalyticsProvider.AppsFlyerUserInviteHandler.{} {}={}", callback,
            callback == "onInviteLinkGeneratedFailure" ? "error" : "link", text);
}

} // namespace tidelark
