#include "server/accounts/phone_verification.h"

#include "platform/codec/digest.h"
#include "platform/codec/secure_random.h"
#include "server/commands/command.h"
#include "server/world.h"

#include <algorithm>

namespace tidelark::server {
namespace {

constexpr std::chrono::minutes CODE_LIFETIME(10);
constexpr int CODE_LENGTH = 6;
constexpr int MAX_MESSAGES = 3;
constexpr int MAX_ATTEMPTS = 5;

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
    return player.notes["phoneVerified"].flagOr(false);
}

Json openChallenge(const Player& player) {
    const auto& challenge = player.notes["challenge"];
    return player.hasPassed(challenge["expireTime"]) ? Json() : challenge;
}

/// Only a new code opens it again.
bool isEnded(const Json& challenge) {
    return challenge["attempts"].integerOr(0) >= MAX_ATTEMPTS;
}

std::string newCode() {
    std::string code;
    while (code.size() < CODE_LENGTH)
        if (const unsigned char byte = secureRandomBytes(1).front(); byte < 250) code += char('0' + byte % 10);
    return code;
}

Json sendCode(Call& call, std::string_view purpose, const std::string& number) {
    auto& player = call.player;
    const auto earlier = openChallenge(player);
    if (earlier["messages"].integerOr(0) >= MAX_MESSAGES) return decline("MAX_SMS_SEND_ATTEMPTS");

    const auto code = newCode();
    const auto expireTime = formatTime(player.now + CODE_LIFETIME);
    player.notes["challenge"] = {{"purpose", purpose},
                                 {"number", number},
                                 {"codeDigest", toHex(sha256(code))},
                                 {"expireTime", expireTime},
                                 {"messages", earlier["messages"].integerOr(0) + 1},
                                 {"attempts", 0}};
    writeFileAtomically(call.world.options.dataFolder / TEXT_MESSAGE_FILE, code + '\n', FileAccess::OwnerOnly);
    return {{"success", true}, {"expireTime", expireTime}};
}

/// Runs `onConfirmed` with the challenge's phone number when the code is right.
template <class OnConfirmed>
Json checkCode(Call& call, std::string_view purpose, OnConfirmed onConfirmed) {
    const auto challenge = openChallenge(call.player);
    if (challenge["purpose"] != purpose) return decline("VERIFICATION_NOT_STARTED_OR_EXPIRED");
    if (isEnded(challenge)) return decline("MAX_CODE_ATTEMPTS");
    if (challenge["codeDigest"] != toHex(sha256(call.params["code"].text()))) {
        auto& attempts = call.player.notes["challenge"]["attempts"];
        attempts.add(1);
        // The last wrong code ends the challenge, so that nobody can take over an account by trying codes.
        return decline(attempts.integer() >= MAX_ATTEMPTS ? "MAX_CODE_ATTEMPTS" : "INCORRECT_CODE");
    }
    call.player.notes.erase("challenge");
    return onConfirmed(challenge["number"].text());
}

Json startVerification(Call& call) {
    const auto& number = call.params["phoneNumber"].text();
    if (isVerified(call.player)) return decline("USER_ALREADY_VERIFIED");
    if (!isPhoneNumber(number)) return decline("INVALID_PHONE_NUMBER");
    if (call.world.accounts.findUserByPhone(number)) return decline("PHONE_NUMBER_ALREADY_IN_USE");
    return sendCode(call, VERIFICATION, number);
}

Json completeVerification(Call& call) {
    return checkCode(call, VERIFICATION, [&](const std::string& number) {
        if (call.world.accounts.findUserByPhone(number)) return decline("PHONE_NUMBER_ALREADY_IN_USE");
        call.world.accounts.setPhone(call.player.id, number);
        call.player.notes["phoneVerified"] = true;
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
    return checkCode(call, RECOVERY, [&](const std::string& number) {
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
    call.player.notes.erase("phoneVerified");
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
    if (challenge.isNull() || isEnded(challenge)) return "NOT_VERIFIED";
    return challenge["purpose"] == RECOVERY ? RECOVERY : VERIFICATION;
}

} // namespace tidelark::server
