// The privacy policy and the terms of service, in the browser: the addresses that the game's data names, or the
// game's own. The settings, the header and the question about targeted ads open them.
#pragma once

namespace tidelark {

void openPrivacyPolicy();
void openTermsOfService();

} // namespace tidelark
