#include "platform/phone/facebook_sdk.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tidelark {
namespace {

constexpr const char* UNAVAILABLE = "Facebook is not available on this device";

std::string joined(const std::vector<std::string>& words) {
    return fmt::to_string(fmt::join(words, ","));
}

} // namespace

void FacebookSdk::initialize(const std::string& appId, std::function<void()> onFinished) {
    recordPhoneCall("FacebookSdk.initialize", {appId});
    _initialized = true;
    onFinished();
}

void FacebookSdk::activateApp() {
    recordPhoneCall("FacebookSdk.activateApp");
}

void FacebookSdk::setAdvertiserTrackingEnabled(bool enabled) {
    recordPhoneCall("FacebookSdk.setAdvertiserTrackingEnabled", {fmt::to_string(enabled)});
}

void FacebookSdk::refreshAccessToken(std::function<void(std::optional<AccessToken>)> onRefreshed) {
    recordPhoneCall("FacebookSdk.refreshAccessToken");
    onRefreshed(std::nullopt);
}

void FacebookSdk::logInWithReadPermissions(const std::vector<std::string>& permissions, OnAnswer onAnswer) {
    recordPhoneCall("FacebookSdk.logInWithReadPermissions", permissions);
    onAnswer({.error = UNAVAILABLE});
}

void FacebookSdk::logOut() {
    recordPhoneCall("FacebookSdk.logOut");
}

void FacebookSdk::graphRequest(const std::string& pathAndQuery, const Fields& formFields, OnAnswer onAnswer) {
    std::vector<std::string> arguments{pathAndQuery};
    for (const auto& [name, value] : formFields) arguments.push_back(fmt::format("{}={}", name, value));
    recordPhoneCall("FacebookSdk.graphRequest", std::move(arguments));
    onAnswer({.error = UNAVAILABLE});
}

void FacebookSdk::logAppEvent(const std::string& name, std::optional<float> valueToSum, const std::string& parameters) {
    recordPhoneCall("FacebookSdk.logAppEvent", {name, valueToSum ? fmt::to_string(*valueToSum) : "", parameters});
}

void FacebookSdk::showAppRequestDialog(const AppRequest& request, OnAnswer onAnswer) {
    recordPhoneCall("FacebookSdk.showAppRequestDialog", {request.message, request.title, joined(request.recipients),
                                                         joined(request.filters), request.data});
    onAnswer({.error = UNAVAILABLE});
}

} // namespace tidelark
