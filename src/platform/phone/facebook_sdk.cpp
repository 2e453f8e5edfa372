#include "platform/phone/facebook_sdk.h"

#include "platform/phone/credential_store.h"
#include "platform/phone/facebook_stand_in.h"
#include "platform/platform.h"
#include "platform/preferences.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>

namespace tidelark {
namespace {

constexpr const char* UNAVAILABLE = "Facebook is not available on this device";
constexpr const char* NOT_LOGGED_IN = "Nobody is logged in to Facebook";

// The stand-in's own login, kept apart from what the game stores about Facebook.
constexpr const char* KEY_USER_ID = "facebookSdk.userId";
constexpr const char* KEY_NAME = "facebookSdk.name";
constexpr const char* KEY_EXPIRY = "facebookSdk.expiry";
constexpr const char* KEY_TOKEN = "facebookSdk.token";

std::string joined(const std::vector<std::string>& words) {
    return fmt::to_string(fmt::join(words, ","));
}

std::int64_t nowInUnixSeconds() {
    return platform().clock.utcTicks() / Clock::TICKS_PER_SECOND;
}

/// A JSON string: the name is whatever the person typed.
std::string jsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') json += {'\\', c};
        else if (static_cast<unsigned char>(c) < 0x20) json += fmt::format("\\u{:04x}", int(c));
        else json += c;
    }
    return json + "\"";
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

std::optional<FacebookSdk::AccessToken> FacebookSdk::currentAccessToken() const {
    auto& preferences = platform().preferences;
    AccessToken token{.userId = preferences.getString(KEY_USER_ID),
                      .text = phone<CredentialStore>().read(KEY_TOKEN),
                      .expiresAtUnixSeconds = 0};
    const auto expiry = preferences.getString(KEY_EXPIRY);
    std::from_chars(expiry.data(), expiry.data() + expiry.size(), token.expiresAtUnixSeconds);
    if (token.userId.empty() || token.text.empty() || token.expiresAtUnixSeconds <= nowInUnixSeconds())
        return std::nullopt;
    return token;
}

void FacebookSdk::refreshAccessToken(std::function<void(std::optional<AccessToken>)> onRefreshed) {
    recordPhoneCall("FacebookSdk.refreshAccessToken");
    onRefreshed(currentAccessToken());
}

void FacebookSdk::logInWithReadPermissions(const std::vector<std::string>& permissions, OnAnswer onAnswer) {
    recordPhoneCall("FacebookSdk.logInWithReadPermissions", permissions);
    if (!_loginForm) return onAnswer({.error = UNAVAILABLE});
    _loginForm([this, onAnswer = std::move(onAnswer)](std::optional<std::string> name) {
        if (!name || name->find_first_not_of(" \t") == std::string::npos) return onAnswer({.cancelled = true});
        logInAs(*name);
        onAnswer({});
    });
}

void FacebookSdk::logInAs(const std::string& name) {
    const auto userId = facebook_stand_in::userIdOf(name);
    const auto expiry = nowInUnixSeconds() + facebook_stand_in::TOKEN_LIFE_SECONDS;
    auto& preferences = platform().preferences;
    preferences.setString(KEY_USER_ID, userId);
    preferences.setString(KEY_NAME, name);
    preferences.setString(KEY_EXPIRY, std::to_string(expiry));
    preferences.save();
    phone<CredentialStore>().write(KEY_TOKEN,
                                   facebook_stand_in::tokenFor(platform().settings.facebookStandInKey, userId, expiry));
}

void FacebookSdk::logOut() {
    recordPhoneCall("FacebookSdk.logOut");
    auto& preferences = platform().preferences;
    for (const auto* key : {KEY_USER_ID, KEY_NAME, KEY_EXPIRY}) preferences.remove(key);
    preferences.save();
    phone<CredentialStore>().remove(KEY_TOKEN);
}

void FacebookSdk::graphRequest(const std::string& pathAndQuery, const Fields& formFields, OnAnswer onAnswer) {
    std::vector<std::string> arguments{pathAndQuery};
    for (const auto& [name, value] : formFields) arguments.push_back(fmt::format("{}={}", name, value));
    recordPhoneCall("FacebookSdk.graphRequest", std::move(arguments));

    const auto token = currentAccessToken();
    if (!token) return onAnswer({.error = NOT_LOGGED_IN});
    // The stand-in knows only the person logged in, who has no picture and no friends playing.
    const auto& me = token->userId;
    const auto name = platform().preferences.getString(KEY_NAME);
    if (pathAndQuery == "/" + me || pathAndQuery == "/me")
        return onAnswer({.json = fmt::format(R"({{"id": {}, "name": {}}})", jsonString(me), jsonString(name))});
    if (pathAndQuery == "/" + me + "/picture" || pathAndQuery == "/me/picture")
        return onAnswer({.json = R"({"data": {"url": ""}})"});
    if (pathAndQuery.starts_with("/me/friends?")) return onAnswer({.json = R"({"data": []})"});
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
