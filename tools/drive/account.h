// The current game's player in the server, for the steps that look into it or arrange it. While a journey plays one
// game that is the account made last, as it always was; with more, the one that the current game logged in with.
#pragma once

#include "server/support/json.h"
#include "tools/drive/journey.h"

namespace tidelark {
namespace server {
class Player;
}

namespace account {

/// "wallet.virtual"; the empty path gives all of it.
server::Json value(Journey& journey, std::string_view path = {});
void set(Journey& journey, std::string_view path, const server::Json& value);
void change(Journey& journey, const std::function<void(server::Player&)>& change);
void forceNextFish(Journey& journey, std::string_view fishId, std::optional<int> stars);
void push(Journey& journey, const server::Json& message);

} // namespace account
} // namespace tidelark
