// Screens on a bare stage: the screen framework, texts and cameras, but no server, player or fishing scene.
#include "core/localization/loc_manager.h"
#include "core/startup/startup_manager.h"
#include "tools/drive/step.h"
#include "ui_framework/input_lock/input_lock_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/screen_hooks.h"
#include "ui_framework/screens/ui_scene_manager.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {
namespace {

class StageTexts : public LocManager {
public:
    const std::vector<Language>& supportedLanguages() const override { return _languages; }

    /// Without waiting for the asset manager, of which there is none.
    void addInitializer() override { setLanguage("en"); }

private:
    std::vector<Language> _languages{{"en", "en"}, {"fr", "fr"}, {"it", "it"}, {"de", "de"},
                                     {"es", "es"}, {"pt", "br"}, {"uk", "uk"}, {"pl", "pl"}};
};

class StageHost : public Component, public IFullScreenHost {
public:
    void onCreate() override {
        current = this;
        UISimpleSceneController::OnProcessSceneBack.connect(this, [](const auto& screen) { screen->Dismiss(); });
    }
    void registerFullScreenUI(const Handle<UISimpleSceneController>&) override {}
    void unRegisterFullScreenUI(const Handle<UISimpleSceneController>&) override {}
};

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
    if (!journey.gameIsRunning()) {
        journey.options.firstScene = "stage_scene";
        journey.runFrame();
        Node::create("Stage")->addComponent<Stage>();
        journey.runFrame();
    }
    const auto loaded = Scenes::find(arguments[0]);
    const auto screen = loaded ? loaded->findComponent<UISceneBase>() : Handle<UISceneBase>();
    const Task<> shown = screen ? screen->ShowAsync() : Task<>(SceneUtils::LoadSceneAsyncAndShow(arguments[0]));
    if (!journey.runUntil([&] { return !shown.isPending(); })) fail("it did not finish showing");
    shown.result();
}
const Step openStep("open SCREEN", "Shows a screen, without setup data. As the first step: on a bare stage.",
                    openScreen);

} // namespace
} // namespace tidelark
