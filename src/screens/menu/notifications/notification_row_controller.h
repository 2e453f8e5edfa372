// One notice of progress on the main menu.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class BelSlider;
class Label;

// Decides the heading, the event and the screen that a press opens.
enum class ProgressNotificationType { TOURNAMENTS, MISSIONS };

class NotificationRowController : public Component {
public:
    void SetData(const std::string& desc, int currentValue, int maxValue, bool isCompleted,
                 ProgressNotificationType type);
    void onPress() const;

private:
    DESCRIBED;

    // Each SetData fires one of the four, chosen by type and completion.
    Event<> missionComplete, missionInProgress, tournamentComplete, tournamentInProgress;
    Handle<Label> missionType, body, progressValue;
    Handle<BelSlider> progressSlider;
    // Set by SetData and read by onPress; before the first SetData a press leads to the
    // tournaments.
    ProgressNotificationType notifType = ProgressNotificationType::TOURNAMENTS;
};

} // namespace tidelark
