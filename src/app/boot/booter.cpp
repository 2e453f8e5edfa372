// Opens the loading screen when the game scene starts.
#include "app/loading/ui_load_scene_controller.h"
#include "engine/describe/describe.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {

class Booter : public Component {
public:
    void onStart() override { openLoadingScreen().done(); }

private:
    // The boot scene's picture outlives its scene, so that nothing flashes before the loading screen is up.
    static Task<> openLoadingScreen() {
        if (const auto screen = co_await SceneUtils::LoadSceneAsyncAndShow<UILoadSceneController>("ui_load_ui"))
            co_await screen->onShowCompleteTask();
        if (const auto splash = Node::find("BootSplash")) splash->destroy();
    }
};

DESCRIBE(Booter, Component) {}

} // namespace tidelark
