// The components that the attribution SDK answers to.
#pragma once

#include "engine/json/json.h"
#include "engine/scene/component.h"
#include "platform/phone/sdk/apps_flyer_sdk.h"

namespace tidelark {

/// Keeps what the SDK knows of where this install came from. One must be loaded when the provider starts.
class AppsFlyerConversionDataHandler : public Component {
public:
    static Handle<AppsFlyerConversionDataHandler> find();
    AppsFlyerSdk::Receiver receiver();

    /// Null until the SDK reports.
    Json conversionDataDictionary;
    Json attributionDataDictionary;

private:
    void receive(std::string_view callback, const std::string& text);
};

/// Logs the links that the SDK makes.
class GameAppsFlyerUserInviteHandler : public Component {
public:
    static void receive(std::string_view callback, const std::string& text);
};

} // namespace tidelark
