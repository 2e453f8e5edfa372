// The remote log, and the commands with which testers change an account or a running duel on the server.
#pragma once

#include "connection/commands/client_command.h"
#include "engine/object/object.h"
#include "engine/time/instant.h"

namespace tidelark {

struct ServiceException;

struct LogCommand : NonTransactionCommand {
    struct Params {
        std::string message;
        Instant clientTime;
    };
};

struct ResetUserCommand : ClientCommand {};

struct ResetFriendDataCommand : ClientCommand {};

struct SetUserValueCommand : ClientCommand {
    struct Params {
        std::string valueType;
        std::string subType;
        std::int64_t amount = 0;
        std::string subType2;
    };
};

struct ScheduleBattleCommand : NonTransactionCommand {
    struct Params {
        int secsUntilStart = 0;
    };
};

struct SetH2HMatchDebugOptionsCommand : ClientCommand {
    struct Params {
        std::string matchId;
        bool forceCpuHoleOutNextShot = false;
        bool toggleEnableCpuSlowPlay = false;
    };
    struct Result {
        bool cpuSlowPlayEnabled = false;
        /// The server's refusal.
        Ref<ServiceException> exception;
    };
};

// The reward and fishing records belong to a higher layer, so these two leave them for the caller to read.

struct FakeRewardCommand : ClientCommand {
    struct Params {
        std::string valueType;
        std::string subType;
        int amount = 0;
    };
    struct Result {
        /// A RewardedItem.
        Json rewardedItem;
        /// A list of FishRewardPack.
        Json fishPacks;
    };
};

struct MassCastCommand : ClientCommand {
    struct Params {
        std::string locationId;
        /// Names of BoostType values.
        std::vector<std::string> boosts;
        std::string fishId;
        int amount = 0;
    };
    struct Result {
        /// A list of CastResult.
        Json castResults;
    };
};

} // namespace tidelark
