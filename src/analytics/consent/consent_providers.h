// Whoever asks the player for consent to personalised ads: the native form on a phone, nobody on a desktop.
#pragma once

#include "engine/async/promise.h"

#include <array>
#include <optional>

namespace tidelark {

class IPersonalizedAdsConsentSetupData;

/// Its promises resolve on failure too.
class IGoogleAdsConsentProvider : public Object {
public:
    virtual Task<> LoadConsent() = 0;
    virtual Task<> setDebugGeography(int debugGeography) = 0;
    virtual Task<> showConsentFormIfRequired() = 0;
    virtual Task<> showConsentSettings() = 0;
    /// The last answer to the form or the privacy options.
    virtual std::optional<bool> didConsent() const = 0;
    virtual std::string getStatus() const = 0;
};

/// Always consents.
class DummyGoogleAdsConsentProvider final : public IGoogleAdsConsentProvider {
public:
    explicit DummyGoogleAdsConsentProvider(const IPersonalizedAdsConsentSetupData& setupData);

    Task<> LoadConsent() override { return logged("LoadConsent"); }
    Task<> setDebugGeography(int debugGeography) override;
    Task<> showConsentFormIfRequired() override { return logged("showConsentFormIfRequired"); }
    Task<> showConsentSettings() override { return logged("showConsentSettings"); }
    std::optional<bool> didConsent() const override { return true; }
    std::string getStatus() const override;

private:
    static Task<> logged(std::string_view call);
};

class TarselGoogleAdsConsentProvider final : public IGoogleAdsConsentProvider {
public:
    explicit TarselGoogleAdsConsentProvider(Handle<IPersonalizedAdsConsentSetupData> setupData);

    Task<> LoadConsent() override;
    Task<> setDebugGeography(int geography) override;
    Task<> showConsentFormIfRequired() override;
    Task<> showConsentSettings() override;
    std::optional<bool> didConsent() const override { return consentGiven; }
    std::string getStatus() const override;

private:
    enum class Request { Load, Form, Settings };
    class Listener;

    Task<> ask(Request request);
    void finish(Request request);
    void OnConsentLoaded();
    void OnConsentFinished(Request request, bool given);
    void OnFailure(Request request, int errorCode, const std::string& error);

    Handle<IPersonalizedAdsConsentSetupData> _personalizedAdsConsentSetupData;
    std::optional<int> debugGeography;
    std::optional<bool> consentGiven;
    /// By Request: a late answer to the load must not pass for the player's answer to the form.
    std::array<std::vector<Promise<>>, 3> _pending;
};

} // namespace tidelark
