// Steps that arrange the player's friends on the server, so that a journey reaches a full friends list at once.
#include "server/fronts/in_process_server.h"
#include "server/game/player.h"
#include "server/game/records/friends.h"
#include "tools/drive/account.h"
#include "tools/drive/step.h"

#include <fmt/format.h>

namespace tidelark {
namespace {

/// Friends of accounts that nobody plays; the game hears of them with its next friend data.
void addFriends(Journey& journey, const Arguments& arguments) {
    account::change(journey, [&](server::Player& player) {
        auto& friends = server::friendDataOf(player)["friends"];
        for (int left = arguments.integer(0); left > 0; --left)
            friends[fmt::format("stranger-{}", friends.size())] = {{"source", "Invited"},
                                                                   {"networkUserIds", server::Json::object()},
                                                                   {"createTime", "2025-06-01T00:00:00Z"}};
    });
}

const Step friends("server friends COUNT", "Gives the player so many more friends, whom nobody plays.", addFriends);

} // namespace
} // namespace tidelark
