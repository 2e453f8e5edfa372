// The loading screen. It shows the progress of the start-up, and after the login takes the game the rest of the way:
// downloads, the fishing scene, the bars, the pop-ups that are due, and the first fishing screen.
#pragma once

#include "ui_framework/screens/ui_simple_scene_controller.h"

#include <optional>

namespace tidelark {

class BackgroundLoadingController;
class RandomLoadingMessagesController;
class Slider;
struct User;

class UILoadSceneController : public UISimpleSceneController {
public:
    /// Where the bar stands after the start-up graph, and after the download.
    static constexpr float STARTUP_INITIALIZER_PERCENT = 10;
    static constexpr float POST_DLC_PERCENT = 90;

    float currentPercent = 0;

    /// The login screen calls it, to have the bar and the tips out of its way.
    void showLoginState() { onShowLoginState(); }

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> HideAsync() override;

    void onUpdate() override;
    void onDestroy() override;

private:
    DESCRIBED;

    Task<> loadUIScenes();
    Task<> loadFishingScene(std::string locationId);
    Task<> setUpBars();
    /// Empty for a player in a duel, whose water is the duel's.
    std::optional<Task<>> startLoadingLake(const User& user, const std::string& locationId);
    Task<> showPopUps(Ref<User> user);
    Task<> openFishingScreen(Ref<User> user, std::string locationId, std::optional<Task<>> lake);

    /// Ends as Cancelled when this screen is gone or a restart is due, before or after the step.
    Task<> guarded(Task<> step);
    void coverTheWorld(bool covered);
    void throwIfAborted() const;

    Handle<Slider> _loadingBarSlider;
    Handle<RandomLoadingMessagesController> loadingText;
    Handle<BackgroundLoadingController> backgroundLoadingController;
    Event<> _statePreMainMenu;
    Event<> onShowLoginState;
    CancellationSource _destruction;
    bool _coversTheWorld = false;
};

} // namespace tidelark
