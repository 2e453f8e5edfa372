// Features that have no rules on this server: no adventure ever runs, and nobody has
// mail or friends. The client still waits for their data, and gets it empty.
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
    {"adventure", "AdventureDataUpdatedMessage", noAdventures},
    {"messaging", "MessagesUpdatedMessage", noMessages},
    {"friend", "FriendDataUpdatedMessage", noFriends},
};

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
