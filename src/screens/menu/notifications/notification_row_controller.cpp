#include "screens/menu/notifications/notification_row_controller.h"

#include "app/dialogs/not_available.h"
#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "ui_toolkit/controls/bel_slider.h"

#include <fmt/format.h>

namespace tidelark {

DESCRIBE(NotificationRowController, Component) {
    FIELDS(missionComplete, missionInProgress, tournamentComplete, tournamentInProgress);
    FIELDS(missionType, body, progressValue, progressSlider);
    METHOD(onPress);
}

void NotificationRowController::SetData(const std::string& desc, int currentValue, int maxValue, bool isCompleted,
                                        ProgressNotificationType type) {
    body->setText(desc);
    progressValue->setText(fmt::format("{}/{}", currentValue, maxValue));
    progressSlider->setMaxValue(float(maxValue));
    progressSlider->SetValue(float(currentValue));

    if (type == ProgressNotificationType::TOURNAMENTS) {
        missionType->setText(translate("mainmenu.modes.tournaments"));
        (isCompleted ? tournamentComplete : tournamentInProgress)();
    } else {
        missionType->setText(translate("common.missions"));
        (isCompleted ? missionComplete : missionInProgress)();
    }
}

void NotificationRowController::onPress() const {
    showNotAvailable();
}

} // namespace tidelark
