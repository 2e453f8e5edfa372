// What both phone panels share: the alert for a refused step, and a gate for features that need a verified account.
#pragma once

#include "connection/accounts/account_verification_status.h"
#include "engine/async/promise.h"

#include <functional>

namespace tidelark {

class UIAccountManagementModalController;

struct AuthUtils {
    /// Asked once a session at most; a later call goes straight to the start panel.
    static inline thread_local bool alreadyAskedToVerifyAccountThisSession = false;

    static void showAccountVerificationError(const Ref<AccountVerificationStatus>& status = {});
    /// One step of the phone flow, sent under the panel's input lock. A step that fails shows the alert once the lock
    /// is gone, and gives back no status.
    static Task<Ref<AccountVerificationStatus>> sendStep(std::string lockKey,
                                                         std::function<Promise<Ref<AccountVerificationStatus>>()> send);
    /// The key of the alert's message for that status; none gives the default.
    static std::string verificationErrorKey(const Ref<AccountVerificationStatus>& status);
    /// Settles once the account is verified, at once when it is already.
    static Promise<> verifyAccountAuthentication(const Handle<UIAccountManagementModalController>& accountScreen);
};

} // namespace tidelark
