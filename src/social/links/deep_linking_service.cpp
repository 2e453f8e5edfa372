/*
 * Holds a single pending deep link, taken on construction from an early text or the launch
 * address, and replaced by each later text. Asking for a match does not use the link up: it stays
 * until cleared or replaced.
 */
#include "social/links/deep_linking_service.h"

#include "core/events/event_hub.h"
#include "core/startup/service_locator.h"
#include "platform/log.h"
#include "platform/phone/launch_link.h"

namespace tidelark {

Ref<DeepLinkDescription> DeepLinkingServiceApi::getDeepLinkDescriptionIfMatch(std::optional<std::string_view> command) {
    return getService<DeepLinkingServiceApi>()->deepLinkDescriptionIfMatch(command);
}

void DeepLinkingServiceApi::clearDeepLinkDescription() {
    getService<DeepLinkingServiceApi>()->clearDeepLink();
}

void DeepLinkingService::setDeepLinkMaybeWayTooEarly(const std::string& text) {
    if (const auto service = safeGetService<DeepLinkingServiceApi>()) {
        logInfo("Setting the deep link string to {}", text);
        service->setDeepLinkDescriptionFromString(text);
    } else {
        logInfo("Setting the EARLY deep link string to {}", text);
        // A second early text overwrites the first, so the constructor sees just the latest.
        earlySetDeepLinkString = text;
    }
}

std::string DeepLinkingService::getNativeLinkUrl() {
    // The constructor calls this, so a failed read ends as an empty address, which it treats as no
    // link.
    try {
        return phone<LaunchLink>().address();
    } catch (const std::exception&) {
        logWarning("Failed to get the object in the JNI to get the initial URL.");
        return {};
    }
}

DeepLinkingService::DeepLinkingService() : _channel(eventHub().registerPublisher<ReferrerCodeUpdatedEvent>(this)) {
    // The exchange empties the slot as it takes the text, so a service constructed later does not
    // pick it up again. An early text wins over the launch address, which is then not read.
    if (const auto earlyLink = std::exchange(earlySetDeepLinkString, std::nullopt)) {
        logInfo("DeepLinkingService: setting deep link from earlySetDeepLinkString {}", *earlyLink);
        deepLinkDescription = DeepLinkDescription::fromDeepLinkString(*earlyLink);
        return;
    }

    logInfo("DeepLinkingService: about to check native link");
    if (const auto launchLink = getNativeLinkUrl(); launchLink.empty()) {
        logInfo("DeepLinkingService: no deep link info");
    } else {
        logInfo("DeepLinkingService: setting deep link from getNativeLinkUrl {}", launchLink);
        setDeepLinkDescriptionFromString(launchLink);
    }
}

void DeepLinkingService::setDeepLinkDescriptionFromString(std::string_view text) {
    deepLinkDescription = DeepLinkDescription::fromDeepLinkString(text);
    // The code is read from the description just stored, so the assignment has to come first.
    _channel.publishEvent({.reffererCode = getReferrerCode()}).done();
}

Ref<DeepLinkDescription> DeepLinkingService::deepLinkDescriptionIfMatch(std::optional<std::string_view> command) const {
    // A missing command matches whatever is pending, but an empty one is still put to
    // matchesCommand.
    const bool matches = deepLinkDescription && (!command || deepLinkDescription->matchesCommand(*command));
    return matches ? deepLinkDescription : nullptr;
}

} // namespace tidelark
