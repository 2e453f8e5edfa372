// The container of the boost buttons: it picks the layout of their tooltip, and shows a duel's reminder to use them.
// Interface: a duel's HUD holds the boosts.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class BoostsBoxController : public Component {
public:
    void HandleBoostTooltip() const;
    /// It hides itself after `h2HBoostsReminderShowTime`.
    void ShowH2HBoostReminderTooltip();
    void HideH2HBoostReminderTooltip() const { onHideH2HBoostsReminderToolTip(); }

private:
    DESCRIBED;

    Event<> onTooltipFourBoosts, onTooltipSixBoosts;
    Event<> onShowH2HBoostsReminderToolTip, onHideH2HBoostsReminderToolTip;
    /// In seconds.
    int h2HBoostsReminderShowTime = 10;
};

} // namespace tidelark
