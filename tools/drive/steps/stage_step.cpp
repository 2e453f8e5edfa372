// Screens on a bare stage: the screen framework, texts and cameras, but no server, player or fishing scene.
#include "core/localization/loc_manager.h"
#include "core/startup/startup_manager.h"
#include "platform/log.h"
#include "tools/drive/step.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/screen_hooks.h"
#include "ui_framework/screens/ui_scene_manager.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {
namespace {

// Stands in for the game's texts with a fixed list of languages and starts in English as soon as
// its initializer is asked for.
class StageTexts : public LocManager {
public:
    const std::vector<Language>& supportedLanguages() const override { return _languages; }

    /// Without waiting for the asset manager, of which there is none.
    void addInitializer() override { setLanguage("en"); }

private:
    std::vector<Language> _languages{{"en", "en"}, {"fr", "fr"}, {"it", "it"}, {"de", "de"},
                                     {"es", "es"}, {"pt", "br"}, {"uk", "uk"}, {"pl", "pl"}};
};

// Puts itself in place as the current full-screen host and answers the back event by dismissing
// the screen it is given. Registrations are accepted and dropped, so it knows nothing of which
// full screens are open.
class StageHost : public Component, public IFullScreenHost {
public:
    void onCreate() override {
        current = this;
        UISimpleSceneController::OnProcessSceneBack.connect(this, [](const auto& screen) { screen->Dismiss(); });
    }
    void registerFullScreenUI(const Handle<UISimpleSceneController>&) override {}
    void unRegisterFullScreenUI(const Handle<UISimpleSceneController>&) override {}
};

// The usual start-up with its game-specific parts emptied: no services are registered, no
// exception handler is installed, and just the four objects in addManagers are created.
class Stage : public StartupManager {
    void installUnhandledExceptionHandler() override {}
    CrashManager::LoadData getCrashManagerLoadData() override { return {}; }
    int getTargetFrameRate() override { return 60; }
    void preInitialize() override {}
    void registerServices() override {}
    void addManagers() override {
        addSceneObject<StageTexts>();
        addSceneObject<InputLockManager>();
        addSceneObject<UISceneManager>();
        addSceneObject<StageHost>();
    }
};

void openScreen(Journey& journey, const Arguments& arguments) {
    // Reached when no game runs yet, as when this is the first step. The first scene has to be
    // chosen before the first frame; the stage is then added to the running game, and a second
    // frame lets it start. In a game that already runs, the screen opens there and no stage is
    // made.
    if (!journey.gameIsRunning()) {
        journey.options.firstScene = "stage_scene";
        journey.runFrame();
        Node::create("Stage")->addComponent<Stage>();
        journey.runFrame();
    }
    // The game logs a load that fails and goes on without the screen; here that is the step failing.
    std::vector<std::string> failures;
    // The listener lives to the end of the function and so hears both ways of showing below. It
    // holds a reference to failures, which is declared before it and therefore outlives it.
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && line.starts_with("Failed to load scene")) failures.emplace_back(line);
    });
    const auto loaded = Scenes::find(arguments[0]);
    // Stays empty when the scene is not loaded, and also when it is loaded but holds no
    // UISceneBase; either way the scene is then loaded and shown.
    auto screen = loaded ? loaded->findComponent<UISceneBase>() : Handle<UISceneBase>();
    if (screen) {
        const Task<> shown = screen->ShowAsync();
        if (!journey.runUntil([&] { return !shown.isPending(); })) fail("it did not finish showing");
        // There is no value to take; the call is made for an error that the finished task may
        // hold.
        shown.result();
    } else {
        const auto shown = SceneUtils::LoadSceneAsyncAndShow(arguments[0]);
        if (!journey.runUntil([&] { return !shown.isPending(); })) fail("it did not finish showing");
        screen = shown.result();
    }
    // The logged failures are reported ahead of the plain empty result, because they say why the
    // screen is missing.
    if (!failures.empty()) fail("it did not open: {}", fmt::join(failures, "\n  and "));
    if (!screen) fail("it did not open");
}
const Step openStep("open SCREEN", "Shows a screen, without setup data. As the first step: on a bare stage.",
                    openScreen);

} // namespace
} // namespace tidelark
