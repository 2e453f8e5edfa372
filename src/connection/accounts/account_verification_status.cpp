#include "connection/accounts/account_verification_status.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(AccountVerificationStatus::Mode, VERIFICATION, RECOVERY);

DESCRIBE(AccountVerificationStatus) {
    FIELDS(statusCode, phoneNumber, countryCode, expireTime, mode);
}

namespace {

using enum AccountVerificationCode;

bool leavesCodeOutstanding(AccountVerificationCode refusal) {
    return refusal == MAX_SMS_SEND_ATTEMPTS || refusal == INCORRECT_CODE ||
           refusal == VERIFICATION_IN_PROGRESS_ON_DIFFERENT_NUMBER;
}

} // namespace

bool AccountVerificationStatus::requiresStartAccountVerification() const {
    return statusCode == NOT_VERIFIED || statusCode == MAX_CODE_ATTEMPTS ||
           statusCode == VERIFICATION_NOT_STARTED_OR_EXPIRED;
}

bool AccountVerificationStatus::requiresCompleteAccountVerification() const {
    return statusCode == IN_PROGRESS || (mode == Mode::VERIFICATION && leavesCodeOutstanding(statusCode));
}

bool AccountVerificationStatus::requiresRecoveryCompleteAccountVerification() const {
    return statusCode == ACCOUNT_RECOVERY_IN_PROGRESS || (mode == Mode::RECOVERY && leavesCodeOutstanding(statusCode));
}

} // namespace tidelark
