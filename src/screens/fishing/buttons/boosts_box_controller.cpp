/*
 * Raises the events that pick the boost tooltip by player level, and those that show the duel
 * reminder and hide it again after a delay.
 */
#include "screens/fishing/buttons/boosts_box_controller.h"

#include "engine/describe/describe.h"
#include "engine/tween/tween.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "services/player/user_service_api.h"

namespace tidelark {

DESCRIBE(BoostsBoxController, Component) {
    FIELDS(onTooltipFourBoosts, onTooltipSixBoosts, onShowH2HBoostsReminderToolTip, onHideH2HBoostsReminderToolTip);
    FIELD(h2HBoostsReminderShowTime);
    METHODS(HandleBoostTooltip, HideH2HBoostReminderTooltip);
}

void BoostsBoxController::HandleBoostTooltip() const {
    const auto data = cachedGameData();
    // The later unlock decides. With sonar at level 5 and multihook at level 8, a player of level
    // 7 still gets the tooltip for four boosts, and one of level 8 gets the one for six.
    const int allUnlockedAt = std::max(data->sonarUnlockedAtLevel, data->multihookUnlockedAtLevel);
    (loggedInUser()->level->level < allUnlockedAt ? onTooltipFourBoosts : onTooltipSixBoosts)();
}

void BoostsBoxController::ShowH2HBoostReminderTooltip() {
    onShowH2HBoostsReminderToolTip();
    delayedCall(this, float(h2HBoostsReminderShowTime), &BoostsBoxController::HideH2HBoostReminderTooltip);
}

} // namespace tidelark
