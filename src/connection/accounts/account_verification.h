// Ties a guest account to a phone number, and recovers it by that number. One flow at a time: all change one status,
// which is kept on the device while a code is outstanding, so that the screens still know the number after a restart.
#pragma once

#include "connection/accounts/account_verification_status.h"
#include "connection/accounts/auth_commands.h"

namespace tidelark {

class AccountVerification : public Object {
public:
    using StatusTask = Task<Ref<AccountVerificationStatus>>;
    static constexpr const char* ACCOUNT_VERIFICATION_STATUS_KEY_PREFIX = "AccountVerificationStatus_";

    explicit AccountVerification(Action<> onVerified);

    const Ref<AccountVerificationStatus>& status() const { return accountVerificationStatus; }
    void setStatusOfUser(std::string id, AccountVerificationCode statusCode);

    StatusTask start(AccountVerificationStatus::Mode mode, std::string countryCode, std::string phoneNumber);
    StatusTask completeVerification(std::string code);
    StatusTask completeRecovery(std::string code);
    StatusTask unverifyAccount();

    static AccountVerificationCode parseAccountVerificationCode(std::string_view errorCode);

private:
    std::string storageKey() const { return ACCOUNT_VERIFICATION_STATUS_KEY_PREFIX + userId; }
    void loadStoredStatus();
    void conclude(AccountVerificationCode statusCode);
    void noteRefusal(const Ref<ServiceException>& refusal);

    Action<> _onVerified;
    std::string userId;
    Ref<AccountVerificationStatus> accountVerificationStatus = makeRef<AccountVerificationStatus>();
};

} // namespace tidelark
