// The fixture for screens that are tested without the game: the screen framework, and a host that only takes notes.
#pragma once

#include "tests/core/core_test.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/screen_hooks.h"
#include "ui_framework/screens/ui_scene_manager.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

struct NotingScreenHost : Component, IFullScreenHost {
    // Kept as a list and not a set, so that a screen registered twice shows in the size.
    std::vector<Handle<UISimpleSceneController>> fullScreens;

    void onCreate() override {
        current = this;
        // Answers the back event by dismissing the screen at once; the tests that call Back depend
        // on it.
        UISimpleSceneController::OnProcessSceneBack.connect(this, [](const auto& screen) { screen->Dismiss(); });
    }
    void registerFullScreenUI(const Handle<UISimpleSceneController>& screen) override { fullScreens.push_back(screen); }
    // Removes every equal entry, and does nothing for a screen that is not in the list.
    void unRegisterFullScreenUI(const Handle<UISimpleSceneController>& screen) override {
        std::erase(fullScreens, screen);
    }
};

class ScreenTest : public CoreTest {
protected:
    // A fixture that overrides this to add its own managers must call it too, or there is no
    // screen framework to test.
    void addManagers() override {
        const auto startup = StartupManager::instance();
        startup->addSceneObject<InputLockManager>();
        startup->addSceneObject<UISceneManager>();
        startup->addSceneObject<NotingScreenHost>();
    }

    // A snapshot of the names of the locks held now; an empty list means that input is open.
    static std::vector<std::string> locks() { return InputLockManager::instance()->locks(); }
};

} // namespace tidelark
