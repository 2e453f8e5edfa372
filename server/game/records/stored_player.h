// A player as it is stored, {"user", "notes"}, read without loading it as a Player.
#pragma once

#include "server/support/json.h"

namespace tidelark::server {

/// The record exactly as the client gets it.
inline const Json& storedUserOf(const Json& stored) {
    return stored["user"];
}

/// What the server keeps to itself.
inline const Json& storedNotesOf(const Json& stored) {
    return stored["notes"];
}

/// When the player last logged in.
inline const Json& loginTimeOf(const Json& stored) {
    return storedNotesOf(stored)["loginTime"];
}

} // namespace tidelark::server
