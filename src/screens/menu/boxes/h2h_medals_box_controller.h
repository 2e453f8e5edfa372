// The main menu's medals bag: it fills with medals, opens once, and then rests.
#pragma once

#include "core/startup/needs.h"
#include "screens/menu/boxes/main_menu_box_widget.h"

namespace tidelark {

class MysteryBoxServiceApi;
class FishingGameManager;
class UserServiceApi;
class EventMessenger;

class H2HMedalsBoxController : public MainMenuBoxWidget {
public:
    enum class MysteryBoxSlotState { IN_PROGRESS, COOLDOWN, READY };

    struct StateEvents {
        Event<> onProgress, onCooldown, onReady;
        /// Each must lead to one `incrementMedalsEarned` for every medal.
        Event<> onOneMedalEarned, onTwoMedalsEarned, onThreeMedalsEarned;
    };
    struct ContentEvents {
        Event<std::string> onProgressText, onTimerText, onTooltipText;
        Event<float> onProgressPercent;
    };

    void onButtonPress();
    void refreshState();
    /// A medal of the last duel has landed in the bag.
    void incrementMedalsEarned();

    void onDestroy() override { abandonFlyIn(); }

private:
    DESCRIBED;

    void activate() override;
    void deactivate() override;
    void onBoxesUpdated() override { refreshState(); }
    void onPing() override;
    void updateDisplay();
    void showMedals();
    void showProgress(int medals) const;
    void abandonFlyIn();
    Task<> claim();

    Handle<EventMessenger> medalToolTip;
    StateEvents stateEvents;
    ContentEvents contentEvents;
    MysteryBoxSlotState mysteryBoxSlotState = MysteryBoxSlotState::IN_PROGRESS;
    bool animating = false;
    Needs<FishingGameManager> fishingGameManager;
    Needs<MysteryBoxServiceApi> mysteryBoxService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
