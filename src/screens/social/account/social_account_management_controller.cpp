/*
 * Switches a group of settings rows between its secured and unsecured nodes, and fills in the
 * incentive text, which each subclass words and formats in its own way.
 */
#include "screens/social/account/social_account_management_controller.h"

#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"

namespace tidelark {

DESCRIBE(SocialAccountManagementController, Component) {
    FIELDS(accountSecured, accountUnsecured);
    METHOD(Localize);
}

DESCRIBE(FacebookSocialAccountManagmentController, SocialAccountManagementController) {
    FIELD(fbIncentiveLabel);
}

DESCRIBE(GeneralSocialAccountManagementController, SocialAccountManagementController) {
    FIELD(fbIncentiveLabel);
}

// The lists should not overlap: the second loop has the last word, so a node in both would be
// hidden for a secured account. Handles are used unchecked and must be set.
void SocialAccountManagementController::Initialize(bool isSecured) {
    for (const auto& node : accountSecured) node->setActive(isSecured);
    for (const auto& node : accountUnsecured) node->setActive(!isSecured);
}

void FacebookSocialAccountManagmentController::Localize() {
    if (fbIncentiveLabel)
        fbIncentiveLabel->setText(
            translate("settings.fb.incentive", {{"startf", "<#f5f8fb><I>"}, {"endf", "</I></color>"}}));
}

void GeneralSocialAccountManagementController::Localize() {
    if (fbIncentiveLabel)
        fbIncentiveLabel->setText(translate("settings.fb.incentive-alt", {{"startf", ""}, {"endf", ""}}));
}

} // namespace tidelark
