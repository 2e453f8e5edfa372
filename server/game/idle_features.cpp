// Features that have no rules on this server: no tournament or adventure ever runs, and nobody has
// mail or friends. The client still waits for their data, and gets it empty.
#include "server/commands/command.h"

namespace tidelark::server {
namespace {

Json noConfigs() {
    return {{"configs", Json::array()}, {"completedConfigs", Json::array()}};
}

Json noTournaments(const Player&) {
    return {{"scheduledTournaments", Json::array()}};
}

Json noAdventures(const Player&) {
    auto data = noConfigs();
    data["adventureGroupRewardTemplates"] = Json::object();
    return {{"updatedAdventureData", data}};
}

Json noMessages(const Player&) {
    return {{"updatedMessages", Json::object()}, {"orderedIds", Json::array()}};
}

Json noFriends(const Player&) {
    return {{"updatedFriendData",
             {{"friends", Json::object()},
              {"messages", Json::array()},
              {"blockedIds", Json::array()},
              {"removedNetworkFriendIds", Json::object()}}}};
}

const LoginTopic topics[] = {
    {"tournament", "TournamentScheduleUpdatedMessage", noTournaments},
    {"adventure", "AdventureDataUpdatedMessage", noAdventures},
    {"messaging", "MessagesUpdatedMessage", noMessages},
    {"friend", "FriendDataUpdatedMessage", noFriends},
};

Json noTournamentEntries(Call&) {
    return {{"tournamentEntries", Json::object()}};
}

Json noTournamentLeaders(Call&) {
    return {{"topPlayers", Json::array()}, {"userLocalPlayers", Json::array()}};
}

Json noFriendIds(Call&) {
    return {{"friendUserIds", Json::object()}};
}

Json noGifts(Call&) {
    return {{"giftResults", Json::object()}};
}

Json noSuchMessage(Call&) {
    return {{"success", false}};
}

Json declineFriendship(Call&) {
    return Refusal("FEATURE_DISABLED", "This server keeps no friend lists").asResult();
}

const Command commands[] = {
    {"GetLatestTournamentEntriesCommand", noTournamentEntries},
    {"GetGlobalTournamentLeaderboardCommand", noTournamentLeaders},
    {"GetFriendUserIdsCommand", noFriendIds},
    {"AcceptAndSendGiftsCommand", noGifts},
    {"ClearUserMessageItemCommand", noSuchMessage},
    {"UpdateMessagingStateCommand", acknowledge},
    {"SendAppInviteCommand", acknowledge},
    {"ReferUsersCommand", acknowledge},
    {"SendFriendRequestCommand", declineFriendship},
    {"AddNetworkFriendsCommand", declineFriendship},
    {"ConsumeFriendReferralCodeCommand", declineFriendship},
};

} // namespace
} // namespace tidelark::server
