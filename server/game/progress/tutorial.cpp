// The tutorial's stages. The client reports them; some pay a reward, the first time only.
#include "server/commands/command.h"
#include "server/game/account/network_links.h"
#include "server/game/progress/duel_tutorial.h"
#include "server/game/records/progress.h"
#include "server/game/rewards/bags.h"
#include "server/game/rewards/rewards.h"

namespace tidelark::server {
namespace {

constexpr const char* FIRST_LURE = "fish_1_2";
constexpr const char* SECOND_LURE = "fish_1_3";

// The stage must have a non-null entry in the rules. A stage reported again is still answered, but
// with a null reward and no second entry in the list.
Json updateStage(Call& call) {
    auto& player = call.player;
    const auto& stage = call.params["stage"].text();
    const auto& reward = player.rules["tutorialStages"][stage];
    require(!reward.isNull(), "Unknown tutorial stage");

    auto& stages = ftueStagesOf(player);
    const bool isNew = !stages.contains(stage);
    // Checked on repeats too, so the account must be linked whenever this stage is reported.
    if (stage == "fbIncentiveGrant")
        require(isLinkedTo(call.world, player.id, FACEBOOK_NETWORK), "The account has no Facebook login");
    if (stage == "h2hCastComplete") {
        require(inDuelTutorial(player), "The player is not in the duel tutorial");
        // The gift is added before the stage is recorded: if every slot is taken, the refusal
        // comes before the stage counts as reached.
        if (isNew) require(addTutorialGift(player), "Every slot is taken");
    }
    if (isNew) stages.append(stage);
    return {{"response", {{"rewardedItem", giveReward(player, isNew ? reward : Json())}, {"stage", stage}}}};
}

const Command updateFtueStage{"UpdateFtueStageCommand", updateStage};

} // namespace

bool inDuelTutorial(const Player& player) {
    return duelTutorialOf(player).flagOr(false);
}

bool hasStage(const Player& player, std::string_view stage) {
    return ftueStagesOf(player).contains(Json(stage));
}

void reachStage(Player& player, std::string_view stage) {
    if (!hasStage(player, stage)) ftueStagesOf(player).append(Json(stage));
}

// Each upgrade counts only once the stage before it is reached. Upgrading the second lure before
// "h2hComplete" marks nothing and is not remembered; a later upgrade of it can still close the
// step.
void noteTutorialLureUpgrade(Player& player, std::string_view fishId) {
    if (!inDuelTutorial(player)) return;
    if (fishId == FIRST_LURE && hasStage(player, "h2hOpenGiftComplete"))
        reachStage(player, "h2h1stLureUpgradeComplete");
    if (fishId == SECOND_LURE && hasStage(player, "h2hComplete")) reachStage(player, "h2h2ndLureUpgradeComplete");
}

} // namespace tidelark::server
