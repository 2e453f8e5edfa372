/*
 * Reads the consent values from the phone's shared preferences and derives from them whether ads,
 * and personalised ads, may be shown. One table holds each key with its default, and the default's
 * type decides how the value is read, printed and reset. The rules at the end look up single
 * characters in the consent strings, for a purpose and for our vendor together. Each call goes
 * back to the store, so a change made by the consent platform shows at the next call.
 */
#include "analytics/consent/cmp_data_access.h"

#include "platform/phone/sdk/java_bridge.h"

#include <algorithm>

namespace tidelark::CMPDataAccess {
namespace {

struct StoredValue {
    // The held alternative also tells the type of the stored value: int for a number, const char*
    // for text.
    std::string_view key;
    std::variant<int, const char*> whenAbsent;
};

// A key must be listed here before GetInt or GetString can read it. The order is also that of the
// lines in GetHumanReadableTCString.
constexpr StoredValue STORED_VALUES[] = {
    {"IABTCF_CmpSdkID", -1},
    {"IABTCF_CmpSdkVersion", -1},
    {"IABTCF_PolicyVersion", -1},
    {"IABTCF_gdprApplies", -1},
    {"IABTCF_PublisherCC", "AA"},
    {"IABTCF_PurposeOneTreatment", 0},
    {"IABTCF_UseNonStandardTexts", 0},
    {"IABTCF_TCString", ""},
    {"IABTCF_VendorConsents", ""},
    {"IABTCF_VendorLegitimateInterests", ""},
    {"IABTCF_PurposeConsents", ""},
    {"IABTCF_PurposeLegitimateInterests", ""},
    {"IABTCF_SpecialFeaturesOptIns", ""},
    {"IABTCF_PublisherRestrictions", ""},
    {"IABTCF_PublisherConsent", ""},
    {"IABTCF_PublisherLegitimateInterests", ""},
    {"IABTCF_PublisherCustomPurposesConsents", ""},
    {"IABTCF_PublisherCustomPurposesLegitimateInterests", ""},
};

/// The place of our ads' vendor in the standard's global list.
constexpr std::size_t VENDOR = 755;

SharedPreferences& store() {
    return phone<SharedPreferences>();
}

// Precondition: `key` is in the table, as the result of the search is used without a check. The
// caller must also ask for the type held there, or std::get throws.
const auto& defaultOf(std::string_view key) {
    return std::ranges::find(STORED_VALUES, key, &StoredValue::key)->whenAbsent;
}

int GetInt(const std::string& key) {
    return store().getInt(key, std::get<int>(defaultOf(key)));
}

std::string GetString(const std::string& key) {
    return store().getString(key, std::get<const char*>(defaultOf(key)));
}

// The purpose and the vendor must both be allowed. For purpose 3 that means a '1' at offset 2 of
// the purpose string and at offset 754 of the vendor string; a shorter vendor string gives false.
bool hasConsent(std::size_t purpose) {
    return hasAttribute(GetPurposeConsents(), purpose) && hasAttribute(GetVendorConsents(), VENDOR);
}

bool hasLegitimateInterest(std::size_t purpose) {
    return hasAttribute(GetPurposeLegitimateInterests(), purpose) &&
           hasAttribute(GetVendorLegitimateInterests(), VENDOR);
}

bool hasConsentFor(std::initializer_list<std::size_t> purposes) {
    return std::ranges::all_of(purposes, hasConsent);
}

// Each purpose may rest on either basis, so 2 can pass by consent and 7 by legitimate interest.
// Within one purpose the two are not mixed: consent for the purpose with only legitimate interest
// for the vendor fails.
bool hasConsentOrLegitimateInterestFor(std::initializer_list<std::size_t> purposes) {
    return std::ranges::all_of(
        purposes, [](std::size_t purpose) { return hasLegitimateInterest(purpose) || hasConsent(purpose); });
}

std::string textOf(const StoredValue& value) {
    const std::string key(value.key);
    // Restrictions are stored under numbered keys, so this shows the one with id 0, read from
    // IABTCF_PublisherRestrictions0.
    if (key == "IABTCF_PublisherRestrictions") return GetPublisherRestrictions(0);
    return std::holds_alternative<int>(value.whenAbsent) ? std::to_string(GetInt(key)) : GetString(key);
}

} // namespace

int GetCmpSdkID() {
    return GetInt("IABTCF_CmpSdkID");
}

int GetCmpSdkVersion() {
    return GetInt("IABTCF_CmpSdkVersion");
}

int GetPolicyVersion() {
    return GetInt("IABTCF_PolicyVersion");
}

int GetGDPRApplicability() {
    return GetInt("IABTCF_gdprApplies");
}

std::string GetPublisherCC() {
    return GetString("IABTCF_PublisherCC");
}

int GetPurposeOneTreatment() {
    return GetInt("IABTCF_PurposeOneTreatment");
}

int GetUseNonStandardTexts() {
    return GetInt("IABTCF_UseNonStandardTexts");
}

std::string GetTCString() {
    return GetString("IABTCF_TCString");
}

std::string GetVendorConsents() {
    return GetString("IABTCF_VendorConsents");
}

std::string GetVendorLegitimateInterests() {
    return GetString("IABTCF_VendorLegitimateInterests");
}

std::string GetPurposeConsents() {
    return GetString("IABTCF_PurposeConsents");
}

std::string GetPurposeLegitimateInterests() {
    return GetString("IABTCF_PurposeLegitimateInterests");
}

std::string GetSpecialFeaturesOptIns() {
    return GetString("IABTCF_SpecialFeaturesOptIns");
}

std::string GetPublisherRestrictions(int id) {
    return store().getString(fmt::format("IABTCF_PublisherRestrictions{0}", id), "");
}

std::string GetPublisherConsent() {
    return GetString("IABTCF_PublisherConsent");
}

std::string GetPublisherLegitimateInterests() {
    return GetString("IABTCF_PublisherLegitimateInterests");
}

std::string GetPublisherCustomPurposesConsents() {
    return GetString("IABTCF_PublisherCustomPurposesConsents");
}

std::string GetPublisherCustomPurposesLegitimateInterests() {
    return GetString("IABTCF_PublisherCustomPurposesLegitimateInterests");
}

bool hasAttribute(std::string_view input, std::size_t index) {
    // The lower bound is tested first, so that index 0 never reaches the subtraction. For "101",
    // indexes 1 and 3 give true, while 0, 2 and 4 give false; an empty string gives false for any
    // index.
    return index >= 1 && index <= input.size() && input[index - 1] == '1';
}

bool canShowAds() {
    // Purpose 1 needs consent itself; for the other four legitimate interest will do.
    return hasConsentFor({1}) && hasConsentOrLegitimateInterestFor({2, 7, 9, 10});
}

// Adds purposes 3 and 4 to the basic rule, and for these legitimate interest is not enough.
bool canShowPersonalizedAds() {
    return canShowAds() && hasConsentFor({3, 4});
}

// AnalyticsStorage is not set here and keeps its default of false. With consent for purposes 1 to
// 4 and the vendor, ToStringCompact gives 0111.
ConsentMode getConsentMode() {
    return {
        .AdStorage = hasConsentFor({1}), .AdUserData = hasConsentFor({2}), .AdPersonalization = hasConsentFor({3, 4})};
}

std::string GetHumanReadableTCString() {
    auto text = formatText("canShowAds: {0}\ncanShowPersonalizedAds: {1}\n", canShowAds(), canShowPersonalizedAds());
    for (const auto& value : STORED_VALUES) text += fmt::format("{}: {}\n", value.key, textOf(value));
    return text;
}

void reset() {
    for (const auto& [key, whenAbsent] : STORED_VALUES) {
        // Each default is written with its own type, so the getters can read it back as they
        // expect.
        if (const int* number = std::get_if<int>(&whenAbsent)) store().putInt(std::string(key), *number);
        else store().putString(std::string(key), std::get<const char*>(whenAbsent));
    }
}

} // namespace tidelark::CMPDataAccess
