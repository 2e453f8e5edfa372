#include "ui_framework/dialogs/generic_popup.h"

#include "engine/async/combinators.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_framework/screens/ui_scene_manager.h"

namespace tidelark {
namespace {

/// Dialogs that are loading or open. Each is drawn that much higher.
thread_local int _numGenPops = 0;

/// Counts one dialog for as long as it exists, however that dialog ends.
struct CountedDialog {
    CountedDialog() { ++_numGenPops; }
    CountedDialog(const CountedDialog&) = delete;
    ~CountedDialog() { --_numGenPops; }
};

Task<> bringUp(GenericModalData modalData) {
    if (const auto earlier = findComponent<UISceneGenericModalController>()) co_await earlier->DismissAsync();
    const auto counted = makeRef<CountedDialog>();
    const auto setup = makeRef<GenericModalSetupData>();
    setup->DepthOffset = _numGenPops;
    setup->Title = std::move(modalData.title);
    setup->BoldBodyCopy = std::move(modalData.message);
    setup->ButtonData = std::move(modalData.buttonData);
    setup->DonePromise = modalData.donePromise;
    setup->ShowCloseButton = modalData.showCloseButton;
    setup->blurBackground = modalData.blurBackground;

    // Taken as the dialog begins to show, so that a dismissal during its show still ends the count.
    const auto cameUp = makeRef<bool>(false);
    ScopedConnection showing;
    if (const auto screens = UISceneManager::instance())
        showing = screens->OnSceneShowing.connect(noOwner, [setup, counted, cameUp](const Handle<UISceneBase>& screen) {
            if (*cameUp || screen->SceneSetupData() != setup) return;
            *cameUp = true;
            screen->OnDismissed.connectOnce(noOwner, [counted = Ref(counted)]() mutable { counted.reset(); });
        });
    const auto dialog =
        co_await SceneUtils::LoadSceneAsyncAndShow<UISceneGenericModalController>("ui_modal_generic", setup);
    if (dialog && dialog->IsShowing) co_return;
    if (!*cameUp) throw InvalidOperation("The generic dialog did not come up");
    // Closed as it came up, by the next dialog or the game moving on: a dismissal has answered, an unload has not.
    modalData.donePromise.tryResolve(std::nullopt);
}

/// A dialog that fails to come up has its failure for an answer: no button is left to give one.
Task<> open(GenericModalData modalData) {
    const auto answer = modalData.donePromise;
    const Error failure = co_await outcomeOf(bringUp(std::move(modalData)));
    if (!failure) co_return;
    answer.tryReject(failure);
    failure.rethrow();
}

} // namespace

Task<DialogResult> GenericPopup::show(GenericModalData modalData) {
    const auto fatal = FatalMessageManager::instance();
    // The answer carries a failure to come up, to be reported once, by whoever waits for it.
    if (!fatal || !fatal->busy) open(modalData).catch_(noOwner, [] {}).done();
    return modalData.donePromise;
}

Task<> GenericPopup::showFatal(GenericModalData modalData) {
    return open(std::move(modalData));
}

Task<DialogResult> GenericPopup::show(std::string title, std::string message, bool showCloseButton) {
    return show({.title = std::move(title), .message = std::move(message), .showCloseButton = showCloseButton});
}

} // namespace tidelark
