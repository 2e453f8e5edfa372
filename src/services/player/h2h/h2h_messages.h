// What travels on the topic "h2h" before a duel runs, and the command that challenges a friend.
#pragma once

#include "connection/commands/client_command.h"
#include "connection/transport/application_message.h"
#include "core/events/event_bus.h"
#include "services/player/gamedata/fishing_enums.h"

namespace tidelark {

struct MatchInfo;

struct H2HTopicMessage : ApplicationMessage {};

struct JoinH2HMatchRequest : H2HTopicMessage {
    /// What a mission would like the duel to be.
    struct H2HMatchOptions {
        /// A location level; zero for any.
        int forceLocation = 0;
        std::optional<std::string> forceFish;
        RarityType forceRarity = RarityType::generic;
    };

    bool allowBot = false;
    std::optional<std::string> matchIdForRematch;
    std::optional<std::string> userLobbyId;
    /// Location levels.
    std::optional<std::vector<int>> eligibleLocations;
    Ref<H2HMatchOptions> h2hMatchOptions;
};

struct JoinH2HMatchResponse : H2HTopicMessage {
    std::string requestId;
    /// One of these two is set.
    Ref<MatchInfo> matchInfo;
    Ref<ServiceException> exception;
};

struct CancelH2HMatchRequest : H2HTopicMessage {};

struct RejectH2HRematchMatchRequest : H2HTopicMessage {
    std::string matchId;
};

struct H2HOpponentRematchStatusMessage : H2HTopicMessage {
    enum class Status { ACCEPTED, REJECTED };

    std::string matchId;
    std::string userId;
    Status status = Status::ACCEPTED;
};

struct H2HOpponentRematchStatusEvent : Quillon::EventBase {
    Ref<H2HOpponentRematchStatusMessage> rematchStatusMessage;
};

struct InitiateFriendMatchCommand : ClientCommand {
    struct Params {
        std::string friendUserId;
    };
    struct Result {
        std::string userLobbyId;
    };
};

} // namespace tidelark
