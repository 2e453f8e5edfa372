// Features that have no rules on this server: no adventure ever runs. The client still waits for their data, and gets
// it empty.
#include "server/commands/command.h"

namespace tidelark::server {
namespace {

Json noConfigs() {
    return {{"configs", Json::array()}, {"completedConfigs", Json::array()}};
}

Json noAdventures(const Player&) {
    auto data = noConfigs();
    data["adventureGroupRewardTemplates"] = Json::object();
    return {{"updatedAdventureData", data}};
}

const LoginTopic topics[] = {
    {"adventure", "AdventureDataUpdatedMessage", noAdventures},
};

Json noFriendIds(Call&) {
    return {{"friendUserIds", Json::object()}};
}

const Command commands[] = {
    {"GetFriendUserIdsCommand", noFriendIds},
    {"UpdateMessagingStateCommand", acknowledge},
    {"ReferUsersCommand", acknowledge},
};

} // namespace
} // namespace tidelark::server
