#include "ui_framework/dialogs/generic_popup.h"

#include "engine/async/combinators.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

/// Dialogs that are loading or open. Each is drawn that much higher.
thread_local int _numGenPops = 0;

constexpr std::string_view sceneName = "ui_modal_generic";

/// One that an earlier bring-up loaded. A screen built on the dialog, such as the store's choice of a place, has an
/// opener of its own that closes it: a dialog that comes up over it leaves it there.
Handle<UISceneGenericModalController> earlierDialog() {
    for (const auto& dialog : findComponents<UISceneGenericModalController>())
        if (const auto scene = dialog->node()->scene(); scene && scene->name == sceneName) return dialog;
    return {};
}

/// Counts one dialog for as long as it exists, however that dialog ends.
struct CountedDialog {
    CountedDialog() { ++_numGenPops; }
    CountedDialog(const CountedDialog&) = delete;
    ~CountedDialog() { --_numGenPops; }
};

Task<> bringUp(GenericModalData modalData) {
    if (const auto earlier = earlierDialog()) co_await earlier->DismissAsync();
    const auto counted = makeRef<CountedDialog>();
    const auto setup = makeRef<GenericModalSetupData>();
    setup->DepthOffset = _numGenPops;
    setup->Title = std::move(modalData.title);
    setup->BoldBodyCopy = std::move(modalData.message);
    setup->ButtonData = std::move(modalData.buttonData);
    setup->DonePromise = modalData.donePromise;
    setup->ShowCloseButton = modalData.showCloseButton;
    setup->blurBackground = modalData.blurBackground;
    const auto answer = modalData.donePromise;

    const InputLock lock(std::string(sceneName) + "_LOAD_LOCK");
    Handle<UISceneGenericModalController> dialog;
    // By the next dialog or the game moving on, as early as the frame its scene loads in.
    const auto closedByOthers = [&] { return dialog.lifetime() && (!dialog || dialog->dismissed()); };
    try {
        dialog = co_await SceneUtils::LoadSceneAsync<UISceneGenericModalController>(std::string(sceneName));
        if (!closedByOthers()) co_await dialog->SetupAsync(setup);
        if (!closedByOthers()) {
            dialog->OnDismissed.connectOnce(noOwner, [counted = Ref(counted)]() mutable { counted.reset(); });
            co_await dialog->ShowAsync();
        }
    } catch (const std::exception&) {
        // What a dialog closed as it comes up throws on its way out is no failure of its own.
        if (!closedByOthers()) {
            // Rejected before the dismissal below could answer that it was closed.
            const Error failure = Error::current();
            answer.tryReject(failure);
            if (dialog) dialog->Dismiss();
            failure.rethrow();
        }
    }
    // A dismissal has answered, an unload or a dismissal before the set-up has not.
    if (closedByOthers()) answer.tryResolve(std::nullopt);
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
