/*
 * Reports that a legal page was entered, then opens its address in the browser.
 */
#include "screens/common/legal_pages.h"

#include "core/collections/collection_helpers.h"
#include "platform/phone/link_opener.h"
#include "screens/common/settings_analytics.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"

#include <string>

namespace tidelark {
namespace {

constexpr const char* defaultPrivacyUrl = "https://tidelark.example/privacy";
constexpr const char* defaultTermsUrl = "https://tidelark.example/terms";

// The lookup gives null for a missing key, and only then is the fallback used. An entry that
// exists is opened as it stands, so the data can move a page without a new build.
void openAddress(const std::string& settingsKey, const char* fallback) {
    const std::string* address = findValue(cachedGameData()->settings, settingsKey);
    phone<LinkOpener>().open(address ? *address : fallback);
}

} // namespace

void openPrivacyPolicy() {
    reportMenuEntered("PRIVACY_POLICY");
    openAddress("privacyURL", defaultPrivacyUrl);
}

void openTermsOfService() {
    reportMenuEntered("TERMS_OF_SERVICE");
    openAddress("termsURL", defaultTermsUrl);
}

} // namespace tidelark
