#include "server/accounts/phone_verification.h"

#include "platform/codec/digest.h"
#include "platform/codec/secure_random.h"
#include "server/commands/command.h"
#include "server/game/records/phone_challenge.h"
#include "server/world.h"

#include <algorithm>

namespace tidelark::server {
namespace {

constexpr std::chrono::minutes CODE_LIFETIME(10);
constexpr int CODE_LENGTH = 6;
constexpr std::chrono::hours CODES_WINDOW(1);
constexpr std::chrono::hours WRONG_CODES_WINDOW(24);
/// What has been asked of each phone number by all accounts together, filed under the number's digest.
constexpr std::string_view NUMBER_GUARD = "phoneNumberGuard";

// A challenge's purpose is the status that the player has while it is open.
constexpr std::string_view VERIFICATION = "IN_PROGRESS";
constexpr std::string_view RECOVERY = "ACCOUNT_RECOVERY_IN_PROGRESS";

/// Returned rather than thrown, so that a wrong attempt stays counted.
Json decline(std::string errorCode) {
    return Refusal(std::move(errorCode), "The phone number could not be confirmed").asResult();
}

bool isPhoneNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    return text.size() >= 7 && text.size() <= 15 && text.find_first_not_of("0123456789") == text.npos;
}

bool isVerified(const Player& player) {
    return phoneVerifiedOf(player).flagOr(false);
}

Json openChallenge(const Player& player) {
    const auto& challenge = phoneChallengeOf(player);
    return player.hasPassed(PhoneChallenge(challenge).expireTime()) ? Json() : challenge;
}

/// Only a new code opens it again.
bool isEnded(const Player& player, const Json& challenge) {
    return PhoneChallenge(challenge).attempts().integerOr(0) >= player.world.options.limits.wrongTriesPerPhoneCode;
}

/// What all accounts together have asked of one phone number: the codes sent to it in the hour and the wrong codes
/// tried in the day, each window from the first that it counts.
class NumberGuard {
public:
    NumberGuard(World& world, std::string_view number)
        : _world(world),
          _id(toHex(sha256(number.substr(number.starts_with('+') ? 1 : 0)))),
          _record(world.shared.load(NUMBER_GUARD, _id)) {}

    bool codesAllowed() const {
        const auto& limits = _world.options.limits;
        return count(guard().codes(), CODES_WINDOW) < limits.phoneCodesPerNumberPerHour && wrongCodesAllowed();
    }
    bool wrongCodesAllowed() const {
        return count(guard().wrongCodes(), WRONG_CODES_WINDOW) < _world.options.limits.wrongPhoneCodesPerNumberPerDay;
    }

    void countCode() { add(NumberGuardRecord(_record).codes(), CODES_WINDOW); }
    void countWrongCode() { add(NumberGuardRecord(_record).wrongCodes(), WRONG_CODES_WINDOW); }

private:
    World& _world;
    std::string _id;
    Json _record;

    NumberGuardRecord<const Json> guard() const { return NumberGuardRecord(_record); }
    bool isOpen(const Json& window, Ticks length) const {
        return !window.isNull() && _world.now() < parseTime(GuardWindow(window).since().text()) + length;
    }
    std::int64_t count(const Json& window, Ticks length) const {
        return isOpen(window, length) ? GuardWindow(window).count().integer() : 0;
    }
    void add(Json& window, Ticks length) {
        if (!isOpen(window, length)) window = newGuardWindow(formatTime(_world.now()));
        GuardWindow(window).count().add(1);
        _world.shared.save(NUMBER_GUARD, _id, _record, {});
    }
};

std::string newCode() {
    std::string code;
    while (code.size() < CODE_LENGTH)
        if (const unsigned char byte = secureRandomBytes(1).front(); byte < 250) code += char('0' + byte % 10);
    return code;
}

Json sendCode(Call& call, std::string_view purpose, std::string_view number) {
    auto& player = call.player;
    const auto open = openChallenge(player);
    const PhoneChallenge earlier(open);
    if (earlier.messages().integerOr(0) >= call.world.options.limits.phoneCodesPerAccount)
        return decline("MAX_SMS_SEND_ATTEMPTS");
    // Many accounts cost nothing, so the number itself is guarded too. One whose wrong codes are used up for the day
    // gets no new code either, since no code could be tried.
    NumberGuard guard(call.world, number);
    if (!guard.codesAllowed()) return decline("MAX_SMS_SEND_ATTEMPTS");
    guard.countCode();

    const auto code = newCode();
    const auto expireTime = formatTime(player.now + CODE_LIFETIME);
    // Whole: a new code's tries start from nothing, and only the count of codes sent carries over.
    phoneChallengeOf(player) =
        newPhoneChallenge(purpose, number, toHex(sha256(code)), expireTime, earlier.messages().integerOr(0) + 1);
    writeFileAtomically(call.world.options.dataFolder / TEXT_MESSAGE_FILE, code + '\n', FileAccess::OwnerOnly);
    return {{"success", true}, {"expireTime", expireTime}};
}

/// Runs `onConfirmed` with the challenge's phone number when the code is right.
template <class OnConfirmed>
Json checkCode(Call& call, std::string_view purpose, OnConfirmed onConfirmed) {
    const auto open = openChallenge(call.player);
    const PhoneChallenge challenge(open);
    if (challenge.purpose() != purpose) return decline("VERIFICATION_NOT_STARTED_OR_EXPIRED");
    if (isEnded(call.player, open)) return decline("MAX_CODE_ATTEMPTS");
    auto& attempts = PhoneChallenge(phoneChallengeOf(call.player)).attempts();
    NumberGuard guard(call.world, challenge.number().text());
    // Judged before the code, so that a guess past the number's limit cannot be right either.
    if (!guard.wrongCodesAllowed()) {
        attempts = call.world.options.limits.wrongTriesPerPhoneCode;
        return decline("MAX_CODE_ATTEMPTS");
    }
    if (challenge.codeDigest() != toHex(sha256(call.params["code"].text()))) {
        attempts.add(1);
        guard.countWrongCode();
        // The last wrong code ends the challenge, so that nobody can take over an account by trying codes.
        return decline(isEnded(call.player, phoneChallengeOf(call.player)) ? "MAX_CODE_ATTEMPTS" : "INCORRECT_CODE");
    }
    dropPhoneChallenge(call.player);
    return onConfirmed(challenge.number().text());
}

Json startVerification(Call& call) {
    const auto& number = call.params["phoneNumber"].text();
    if (isVerified(call.player)) return decline("USER_ALREADY_VERIFIED");
    if (!isPhoneNumber(number)) return decline("INVALID_PHONE_NUMBER");
    if (call.world.accounts.findUserByPhone(number)) return decline("PHONE_NUMBER_ALREADY_IN_USE");
    return sendCode(call, VERIFICATION, number);
}

Json completeVerification(Call& call) {
    return checkCode(call, VERIFICATION, [&](std::string_view number) {
        if (call.world.accounts.findUserByPhone(number)) return decline("PHONE_NUMBER_ALREADY_IN_USE");
        call.world.accounts.setPhone(call.player.id, number);
        phoneVerifiedOf(call.player) = true;
        return Json::object();
    });
}

Json startRecovery(Call& call) {
    const auto& number = call.params["phoneNumber"].text();
    if (!isPhoneNumber(number)) return decline("INVALID_PHONE_NUMBER");
    if (!call.world.accounts.findUserByPhone(number)) return decline("PHONE_NUMBER_NOT_FOUND");
    return sendCode(call, RECOVERY, number);
}

/// The account's own token is known only by its digest, so it gets a further one.
Json completeRecovery(Call& call) {
    return checkCode(call, RECOVERY, [&](std::string_view number) {
        const auto owner = call.world.accounts.findUserByPhone(number);
        if (!owner) return decline("PHONE_NUMBER_NOT_FOUND");
        const auto token = toHex(secureRandomBytes(32));
        call.world.accounts.addToken(token, *owner);
        return Json{{"recoveredGuestToken", token}};
    });
}

Json unverify(Call& call) {
    if (!isVerified(call.player)) return decline("USER_NOT_VERIFIED");
    call.world.accounts.setPhone(call.player.id, {});
    dropPhoneVerified(call.player);
    return {{"success", true}};
}

const Command commands[] = {
    {"StartAccountVerificationCommand", startVerification, Access::Connected},
    {"CompleteAccountVerificationCommand", completeVerification, Access::Connected},
    {"StartAccountRecoveryCommand", startRecovery, Access::Connected},
    {"CompleteAccountRecoveryCommand", completeRecovery, Access::Connected},
    {"UnverifyAccountCommand", unverify, Access::Connected},
};

} // namespace

std::string_view verificationStatusOf(const Player& player) {
    if (isVerified(player)) return "VERIFIED";
    const auto challenge = openChallenge(player);
    if (challenge.isNull() || isEnded(player, challenge)) return "NOT_VERIFIED";
    return PhoneChallenge(challenge).purpose() == RECOVERY ? RECOVERY : VERIFICATION;
}

} // namespace tidelark::server
