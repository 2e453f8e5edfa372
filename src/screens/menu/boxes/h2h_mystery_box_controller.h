// One of the main menu's bag slots. A tap opens a bag that is ready, and shows any other in the slot modal.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "screens/menu/boxes/main_menu_box_widget.h"

namespace tidelark {

class UserServiceApi;
class MysteryBoxServiceApi;
class Label;
class WebImage;
struct MysteryBoxEntry;

class H2HMysteryBoxController : public MainMenuBoxWidget, public ILocalization {
public:
    enum class MysteryBoxSlotState { DEFAULT, EMPTY, LOCKED, UNLOCKING, READY };

    struct StateEvents {
        Event<> onEmpty, onLocked, onUnlocking, onReady, onShowEmptyTooltip;
        /// In place of `onLocked`, the first time a bag is seen.
        Event<> onAnimate;
    };
    struct ContentEvents {
        /// These two carry keys while the bag is ready.
        Event<std::string> onTitleText, onButtonText;
        Event<std::string> onTimerText;
    };

    /// Empty for an empty slot.
    Ref<MysteryBoxEntry> userEntry;

    void onButtonPress();
    void refreshState();
    MysteryBoxSlotState getCurrentState() const { return mysteryBoxSlotState; }
    void localizeText() override;

private:
    DESCRIBED;

    void onBoxesUpdated() override { refreshEntry(); }
    void onPing() override;
    void refreshEntry();
    void showLocked();
    void showTimeToOpen() const;
    void showCountdown() const;
    Task<> claim();

    int slotIndex = -1;
    StateEvents stateEvents;
    ContentEvents contentEvents;
    Handle<WebImage> boxImage;
    Handle<Label> _timeToOpen, _price;
    MysteryBoxSlotState mysteryBoxSlotState = MysteryBoxSlotState::DEFAULT;
    Needs<MysteryBoxServiceApi> mysteryBoxService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
