// What the server keeps of a player's phone number: whether it is confirmed, and the code sent to confirm one.
#pragma once

#include "server/game/player.h"
#include "server/game/records/record.h"

namespace tidelark::server {

/// A code sent by text message, until it is confirmed or its tries are used up.
template <JsonRef J>
class PhoneChallenge : public Record<J> {
public:
    explicit PhoneChallenge(J& json) : Record<J>(json) {}

    /// The status that the player has while it is open.
    J& purpose() const { return this->at("purpose"); }
    J& number() const { return this->at("number"); }
    /// Of the code, never the code itself.
    J& codeDigest() const { return this->at("codeDigest"); }
    J& expireTime() const { return this->at("expireTime"); }
    /// How many codes the account has been sent while challenges followed one another.
    J& messages() const { return this->at("messages"); }
    /// Wrong codes tried.
    J& attempts() const { return this->at("attempts"); }
};

inline Json newPhoneChallenge(std::string_view purpose, std::string_view number, std::string_view codeDigest,
                              std::string_view expireTime, std::int64_t messages) {
    return {{"purpose", purpose},       {"number", number},     {"codeDigest", codeDigest},
            {"expireTime", expireTime}, {"messages", messages}, {"attempts", 0}};
}

/// What all accounts together have asked of a phone number within one window, from the first that it counts.
template <JsonRef J>
class GuardWindow : public Record<J> {
public:
    explicit GuardWindow(J& json) : Record<J>(json) {}

    J& since() const { return this->at("since"); }
    J& count() const { return this->at("count"); }
};

inline Json newGuardWindow(std::string_view since) {
    return {{"since", since}, {"count", 0}};
}

/// The shared record "phoneNumberGuard" of one number, filed under its digest. Each window is a GuardWindow, or null.
template <JsonRef J>
class NumberGuardRecord : public Record<J> {
public:
    explicit NumberGuardRecord(J& json) : Record<J>(json) {}

    /// The codes sent to it in the hour.
    J& codes() const { return this->at("codes"); }
    /// The wrong codes tried in the day.
    J& wrongCodes() const { return this->at("wrongCodes"); }
};

/// A PhoneChallenge, or null.
inline Json& phoneChallengeOf(Player& player) {
    return player.notes["challenge"];
}

inline const Json& phoneChallengeOf(const Player& player) {
    return player.notes["challenge"];
}

inline void dropPhoneChallenge(Player& player) {
    player.notes.erase("challenge");
}

/// True once the player has confirmed a number.
inline Json& phoneVerifiedOf(Player& player) {
    return player.notes["phoneVerified"];
}

inline const Json& phoneVerifiedOf(const Player& player) {
    return player.notes["phoneVerified"];
}

inline void dropPhoneVerified(Player& player) {
    player.notes.erase("phoneVerified");
}

} // namespace tidelark::server
