// Commands of features that have no rules on this server, answered with nothing.
#include "server/commands/command.h"

namespace tidelark::server {
namespace {

Json noFriendIds(Call&) {
    return {{"friendUserIds", Json::object()}};
}

const Command commands[] = {
    {"GetFriendUserIdsCommand", noFriendIds},
    {"ReferUsersCommand", acknowledge},
};

} // namespace
} // namespace tidelark::server
