// The Facebook SDK. Its answers come on the main thread. The desktop form records each call as
// "FacebookSdk.<operation>" and stands in for Facebook: its login asks the game to draw a page on which the person
// says who they are, and it answers the Graph requests about that person. It fails whatever else would need Facebook
// itself; a test derives from it.
#pragma once

#include "platform/phone/phone.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace tidelark {

class FacebookSdk : public PhoneFacility {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct AccessToken {
        std::string userId;
        /// A secret: never log it.
        std::string text;
        std::int64_t expiresAtUnixSeconds = 0;
    };

    struct Answer {
        /// Empty on success.
        std::string error;
        bool cancelled = false;
        /// The answer's JSON object. Empty when there is none.
        std::string json;
    };
    using OnAnswer = std::function<void(const Answer&)>;

    struct AppRequest {
        std::string message;
        std::string title;
        /// Without any, the player chooses among the friends that pass the filters.
        std::vector<std::string> recipients;
        std::vector<std::string> filters;
        std::string data;
    };

    /// Draws the desktop's login page, and answers with the name the person chose, or nothing when they cancel.
    using LoginForm = std::function<void(std::function<void(std::optional<std::string> name)> onChosen)>;

    static std::unique_ptr<FacebookSdk> createDefault() { return std::make_unique<FacebookSdk>(); }

    /// Without one the desktop's login fails, as there is nobody to ask.
    void setLoginForm(LoginForm form) { _loginForm = std::move(form); }

    virtual bool isInitialized() const { return _initialized; }
    /// `onFinished` runs when the attempt ends, successful or not.
    virtual void initialize(const std::string& appId, std::function<void()> onFinished);
    virtual void activateApp();
    virtual void setAdvertiserTrackingEnabled(bool enabled);

    virtual bool isLoggedIn() const { return currentAccessToken().has_value(); }
    virtual std::optional<AccessToken> currentAccessToken() const;
    virtual void refreshAccessToken(std::function<void(std::optional<AccessToken>)> onRefreshed);
    virtual void logInWithReadPermissions(const std::vector<std::string>& permissions, OnAnswer onAnswer);
    virtual void logOut();

    /// A GET request of the Graph API.
    virtual void graphRequest(const std::string& pathAndQuery, const Fields& formFields, OnAnswer onAnswer);
    /// `parameters` is a JSON object, or empty for none.
    virtual void logAppEvent(const std::string& name, std::optional<float> valueToSum, const std::string& parameters);
    /// The answer's "to" holds the chosen recipients, as a list or as comma-separated text.
    virtual void showAppRequestDialog(const AppRequest& request, OnAnswer onAnswer);

private:
    bool _initialized = false;
    LoginForm _loginForm;

    void logInAs(const std::string& name);
};

} // namespace tidelark
