// A player as it is stored, {"user", "notes"}, read without loading it as a Player.
#pragma once

#include "server/support/json.h"

namespace tidelark::server {

inline Json newStoredPlayer(Json user, Json notes) {
    // Member by member and where the two lie, so that both are moved: a braced list, or another memory resource,
    // would copy them.
    Json stored(std::allocator_arg, user.get_allocator());
    stored.members().emplace_back("user", std::move(user));
    stored.members().emplace_back("notes", std::move(notes));
    return stored;
}

/// The record exactly as the client gets it.
inline const Json& storedUserOf(const Json& stored) {
    return stored["user"];
}

inline Json& storedUserOf(Json& stored) {
    return stored["user"];
}

/// What the server keeps to itself.
inline const Json& storedNotesOf(const Json& stored) {
    return stored["notes"];
}

inline Json& storedNotesOf(Json& stored) {
    return stored["notes"];
}

/// Of the client's record.
inline Json& userIdIn(Json& user) {
    return user["id"];
}

inline const Json& userIdIn(const Json& user) {
    return user["id"];
}

/// The player's referral data, its code among them.
inline Json& referralsIn(Json& user) {
    return user["referrals"];
}

inline const Json& referralsIn(const Json& user) {
    return user["referrals"];
}

inline Json& referralCodeIn(Json& user) {
    return referralsIn(user)["code"];
}

inline const Json& referralCodeIn(const Json& user) {
    return referralsIn(user)["code"];
}

inline const Json& dateJoinedIn(const Json& user) {
    return user["dateJoined"];
}

} // namespace tidelark::server
