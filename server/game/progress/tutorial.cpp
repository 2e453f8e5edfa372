// The tutorial's stages. The client reports them; some pay a reward, the first time only.
#include "server/commands/command.h"
#include "server/game/rewards/rewards.h"

namespace tidelark::server {
namespace {

Json updateStage(Call& call) {
    auto& player = call.player;
    const auto& stage = call.params["stage"].text();
    const auto& reward = player.rules["tutorialStages"][stage];
    require(!reward.isNull(), "Unknown tutorial stage");

    auto& stages = player.user["ftueStages"];
    const bool isNew = !stages.contains(stage);
    if (isNew) stages.append(stage);
    return {{"response", {{"rewardedItem", giveReward(player, isNew ? reward : Json())}, {"stage", stage}}}};
}

const Command updateFtueStage{"UpdateFtueStageCommand", updateStage};

} // namespace
} // namespace tidelark::server
