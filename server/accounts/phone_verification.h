// Tying an account to a phone number, and recovering it by that number. The text message that would carry the code
// is written to a file in the data folder instead.
#pragma once

#include "server/game/player.h"

namespace tidelark::server {

/// Holds the code that was sent last.
inline constexpr std::string_view TEXT_MESSAGE_FILE = "text_message.txt";

std::string_view verificationStatusOf(const Player& player);

} // namespace tidelark::server
