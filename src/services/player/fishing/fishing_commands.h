// The fish service's commands. What each one changes comes back in its response's sideband.
#pragma once

#include "connection/commands/client_command.h"
#include "services/player/fishing/fish_service_api.h"

namespace tidelark {

struct CastCommand : ClientCommand {
    struct Params {
        // A set, so a boost type can be in one cast at most once.
        std::string locationId;
        OrderedSet<BoostType> boosts;
        Ref<CastContext> context;
    };
};

// Has no Params: the type of the command is all that it says.
struct ReHookCommand : ClientCommand {};

struct KeepFishCommand : ClientCommand {
    struct Params {
        bool useInstantCatch = false;
        float reelBonus = 0;
    };
};

struct LostFishCommand : ClientCommand {
    struct Params {
        bool lineBroke = false;
    };
};

struct UpgradeLureCommand : ClientCommand {
    struct Params {
        std::string fishId;
        int level = 0;
    };
};

struct SetLureCommand : ClientCommand {
    struct Params {
        std::string fishId;
    };
};

struct SetFishingLocationCommand : ClientCommand {
    struct Params {
        std::string locationId;
    };
};

struct UpgradeRodCommand : ClientCommand {
    struct Params {
        std::string rodId;
        std::vector<std::string> rodIds;
    };
};

struct DrawNewRodPerksCommand : ClientCommand {
    struct Params {
        std::string rodId;
        // The braces give the enumerator with value 0, so a type that is left unset reads as
        // `weight_rarity` and not as "no perk".
        RodPerkType rodPerkType{};
        bool bulkRedraw = false;
    };
    struct Result {
        // The numbers carry no perk type of their own; the command's Params name one type for the
        // draw.
        std::vector<float> results;
    };
};

struct AssignLuresToRodCommand : ClientCommand {
    struct Params {
        std::string rodId;
        // Maps each lure id to a flag, so the command can say false for a lure as well as true,
        // which a plain set of ids could not.
        OrderedMap<std::string, bool> selectionByLureId;
    };
};

struct ClaimFishStarRewardCommand : ClientCommand {
    struct Params {
        std::string fishId;
        int starLevel = 0;
    };
};

struct ClaimLocationStarRewardCommand : ClientCommand {
    struct Params {
        std::string locationId;
        int starPoints = 0;
    };
    using Result = ClaimLocationStarRewardResult;
};

} // namespace tidelark
