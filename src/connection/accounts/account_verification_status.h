// How far the verification or recovery of an account by phone number has come.
#pragma once

#include "connection/accounts/account_verification_code.h"
#include "engine/time/instant.h"

#include <string>

namespace tidelark {

struct AccountVerificationStatus {
    enum class Mode { VERIFICATION, RECOVERY };

    AccountVerificationCode statusCode = AccountVerificationCode::VERIFIED;
    /// As the player typed it, without the country code.
    std::string phoneNumber;
    std::string countryCode;
    /// When the code that the server sent stops being valid.
    Instant expireTime;
    Mode mode = Mode::VERIFICATION;

    bool isVerified() const { return statusCode == AccountVerificationCode::VERIFIED; }
    bool requiresStartAccountVerification() const;
    bool requiresCompleteAccountVerification() const;
    bool requiresRecoveryCompleteAccountVerification() const;
};

} // namespace tidelark
