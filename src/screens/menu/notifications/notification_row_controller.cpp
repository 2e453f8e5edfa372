/*
 * Fills one progress notice with its text, count and slider, and opens the matching screen when it
 * is pressed. SetData has to come first, because onPress picks the screen from the type stored
 * there.
 */
#include "screens/menu/notifications/notification_row_controller.h"

#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "screens/store/season/ui_seasons_controller.h"
#include "ui_framework/dialogs/not_available.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/controls/bel_slider.h"

#include <fmt/format.h>

namespace tidelark {

DESCRIBE(NotificationRowController, Component) {
    FIELDS(missionComplete, missionInProgress, tournamentComplete, tournamentInProgress);
    FIELDS(missionType, body, progressValue, progressSlider);
    METHOD(onPress);
}

// Completion is taken from isCompleted and not worked out from the numbers. The count is written
// as given, so 3 and 10 read "3/10", and 12 and 10 would read "12/10".
void NotificationRowController::SetData(const std::string& desc, int currentValue, int maxValue, bool isCompleted,
                                        ProgressNotificationType type) {
    body->setText(desc);
    progressValue->setText(fmt::format("{}/{}", currentValue, maxValue));
    // The maximum goes in before the value, so the value is set against the new range and not that
    // of an earlier notice.
    progressSlider->setMaxValue(float(maxValue));
    progressSlider->SetValue(float(currentValue));
    notifType = type;

    if (type == ProgressNotificationType::TOURNAMENTS) {
        missionType->setText(translate("mainmenu.modes.tournaments"));
        (isCompleted ? tournamentComplete : tournamentInProgress)();
    } else {
        missionType->setText(translate("common.missions"));
        (isCompleted ? missionComplete : missionInProgress)();
    }
}

void NotificationRowController::onPress() const {
    if (notifType == ProgressNotificationType::TOURNAMENTS) {
        // The load starts when the check returns false; otherwise the press ends here.
        if (!refusesMissingScreen("ui_modalMenu_tournamentsHUB"))
            SceneUtils::LoadSceneAsyncAndShow("ui_modalMenu_tournamentsHUB").done();
    } else {
        const auto setupData = makeRef<UISeasonsController::SetupData>();
        // Opens the season screen on its missions tab.
        setupData->showTab = UISeasonsController::SeasonsScreenTabs::MISSIONS;
        if (!refusesMissingScreen("ui_seasonPass"))
            SceneUtils::LoadSceneAsyncAndShow<UISeasonsController>("ui_seasonPass", setupData).done();
    }
}

} // namespace tidelark
