#include "ui_framework/dialogs/generic_popup.h"

#include "engine/async/combinators.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"
#include "ui_framework/recovery/fatal_message_manager.h"
#include "ui_framework/screens/scene_utils.h"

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
    const auto dialog = co_await SceneUtils::LoadSceneAsync<UISceneGenericModalController>("ui_modal_generic");
    const auto setup = makeRef<GenericModalSetupData>();
    setup->DepthOffset = _numGenPops;
    setup->Title = std::move(modalData.title);
    setup->BoldBodyCopy = std::move(modalData.message);
    setup->ButtonData = std::move(modalData.buttonData);
    setup->DonePromise = modalData.donePromise;
    setup->ShowCloseButton = modalData.showCloseButton;
    setup->blurBackground = modalData.blurBackground;
    co_await dialog->SetupAsync(setup);
    dialog->OnDismissed.connectOnce(noOwner, [counted = Ref(counted)]() mutable { counted.reset(); });
    co_await dialog->ShowAsync();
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
