// What other players may see of a player: the name, the picture and the summary card.
#pragma once

#include "server/support/json.h"

namespace tidelark::server {

inline constexpr std::string_view GUEST_NETWORK = "ANONYMOUS_DEVICE";
inline constexpr std::string_view PICTURE_PATH = "/pictures/";

/// For a stored player. The picture's address is built on `origin`, which may differ from run to run.
Json socialInfoOf(const Json& player, std::string_view origin);

} // namespace tidelark::server
