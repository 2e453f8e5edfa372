// What both phone panels share: the alert for a refused step, and a gate for features that need a verified account.
#pragma once

#include "connection/accounts/account_verification_status.h"
#include "engine/async/promise.h"

namespace tidelark {

class UIAccountManagementModalController;

struct AuthUtils {
    /// Asked once a session at most; a later call goes straight to the start panel.
    static inline thread_local bool alreadyAskedToVerifyAccountThisSession = false;

    static void showAccountVerificationError(const Ref<AccountVerificationStatus>& status = {});
    /// The key of the alert's message for that status; none gives the default.
    static std::string verificationErrorKey(const Ref<AccountVerificationStatus>& status);
    /// Settles once the account is verified, at once when it is already.
    static Promise<> verifyAccountAuthentication(const Handle<UIAccountManagementModalController>& accountScreen);
};

} // namespace tidelark
