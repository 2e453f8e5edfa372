#include "connection/accounts/account_verification.h"

#include "connection/accounts/auth_events.h"
#include "connection/connection_service_api.h"
#include "core/time/time_util.h"
#include "engine/describe/enums.h"
#include "engine/strings/strings.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace tidelark {

using enum AccountVerificationCode;
using Mode = AccountVerificationStatus::Mode;

AccountVerification::AccountVerification(Action<> onVerified) : _onVerified(std::move(onVerified)) {
    loadStoredStatus();
}

AccountVerificationCode AccountVerification::parseAccountVerificationCode(std::string_view errorCode) {
    if (const auto number = parseInt(errorCode)) return AccountVerificationCode(*number);
    const auto code = parseEnum<AccountVerificationCode>(errorCode);
    return code && enumName(*code) == errorCode ? *code : UNKNOWN;
}

void AccountVerification::setStatusOfUser(std::string id, AccountVerificationCode statusCode) {
    userId = std::move(id);
    status()->statusCode = statusCode;
    status()->mode = statusCode == ACCOUNT_RECOVERY_IN_PROGRESS ? Mode::RECOVERY : Mode::VERIFICATION;
    if (!status()->requiresCompleteAccountVerification()) return;

    // The device knows the number and the expiry; the code is the server's to say.
    loadStoredStatus();
    status()->statusCode = statusCode;
}

void AccountVerification::loadStoredStatus() {
    const auto text = preferences().getString(storageKey());
    if (text.empty()) return;
    try {
        const auto stored = fromJsonText<Ref<AccountVerificationStatus>>(text);
        if (stored && stored->expireTime > TimeUtil::now()) accountVerificationStatus = stored;
    } catch (const JsonError&) {
        logWarning("AuthService: ignoring an unreadable verification status");
    }
}

AccountVerification::StatusTask AccountVerification::start(Mode mode, std::string countryCode,
                                                           std::string phoneNumber) {
    const SendCodeCommand::Params params{replaceAll(countryCode + phoneNumber, " ", "")};
    const auto result = co_await (mode == Mode::RECOVERY ? runCommand<StartAccountRecoveryCommand>(params)
                                                         : runCommand<StartAccountVerificationCommand>(params));
    status()->mode = mode;
    preferences().remove(storageKey());
    if (!result->success) {
        noteRefusal(result->exception);
        co_return status();
    }

    *status() = {.statusCode = mode == Mode::RECOVERY ? ACCOUNT_RECOVERY_IN_PROGRESS : IN_PROGRESS,
                 .phoneNumber = phoneNumber,
                 .countryCode = countryCode,
                 .expireTime = result->expireTime,
                 .mode = mode};
    preferences().setString(storageKey(), toJsonText(status()));
    preferences().save();
    co_return status();
}

AccountVerification::StatusTask AccountVerification::completeVerification(std::string code) {
    const auto result = co_await runCommand<CompleteAccountVerificationCommand>({code});
    if (result->exception) {
        noteRefusal(result->exception);
    } else {
        conclude(VERIFIED);
        _onVerified();
    }
    co_return status();
}

AccountVerification::StatusTask AccountVerification::completeRecovery(std::string code) {
    const auto result = co_await runCommand<CompleteAccountRecoveryCommand>({code});
    if (result->recoveredGuestToken.empty()) {
        noteRefusal(result->exception);
    } else {
        conclude(VERIFIED);
        eventBus().Publish(GuestCredentialsUpdatedEvent(result->recoveredGuestToken));
    }
    co_return status();
}

AccountVerification::StatusTask AccountVerification::unverifyAccount() {
    const auto result = co_await runCommand<UnverifyAccountCommand>();
    if (result->success) conclude(NOT_VERIFIED);
    else noteRefusal(result->exception);
    co_return status();
}

void AccountVerification::conclude(AccountVerificationCode statusCode) {
    status()->statusCode = statusCode;
    preferences().remove(storageKey());
}

void AccountVerification::noteRefusal(const Ref<ServiceException>& refusal) {
    if (!refusal) throw Exception("The server reported neither a success nor a reason");
    status()->statusCode = parseAccountVerificationCode(refusal->errorCode);
}

} // namespace tidelark
