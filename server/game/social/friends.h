// The friend graph. Each player keeps its own side of it; a change is made to both sides in one transaction and both
// players are pushed their new list, and the presence of their friends when friends came or went.
#pragma once

#include "server/support/json.h"

namespace tidelark::server {

class Effects;
class Player;

bool areFriends(Player& player, std::string_view otherId);
/// A limit or amount of the friend config, such as "maxFriends" or "giftCoins".
std::int64_t friendConfig(const Player& player, std::string_view key);
/// Takes a deleted account out of the lists of the players it knew, by its own friend data, and tells them.
void forgetDeletedPlayer(Effects& effects, std::string_view goneId, Json goneFriendData);

} // namespace tidelark::server
