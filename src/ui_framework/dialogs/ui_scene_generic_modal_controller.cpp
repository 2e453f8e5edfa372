/*
 * Fills the dialog from its set-up data, creates a button for each entry and settles the promise
 * in that data with the outcome. A button, the close button and the back key all end in finish,
 * which keeps the answer and starts the dismissal. DismissAsync and onDestroy try to resolve the
 * same promise, so a caller gets an answer however the dialog goes away.
 */
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"

#include "engine/describe/describe.h"
#include "engine/object/containers.h"
#include "engine/templates/instantiate.h"
#include "engine/text/label.h"
#include "engine/ui/graphics/image.h"
#include "ui_framework/cameras/stacked_camera_data.h"
#include "ui_framework/dialogs/generic_button_controller.h"

namespace tidelark {

DESCRIBE(UISceneGenericModalController, UISimpleSceneController) {
    FIELDS(_cameraData, _title, _subtitle, _bodyCopy, _boldBodyCopy, _titleIconWebImage, _image, _buttonTemplate,
           _buttonContainer, _closeButton);
    FIELDS(backgroundBlurred, backgroundUnblurred);
    METHODS(HandleOnButtonClicked, HandleCloseClicked);
}

namespace {

void fill(const Handle<Label>& label, const std::optional<std::string>& text) {
    // A null label is skipped, so a template may leave the part out.
    if (!label) return;
    label->node()->setActive(text.has_value());
    if (text) label->setText(*text);
}

void fill(const Handle<Image>& image, const Ref<Sprite>& sprite) {
    if (!image) return;
    image->node()->setActive(bool(sprite));
    image->setSprite(sprite);
}

} // namespace

Task<> UISceneGenericModalController::SetupAsync(Ref<ISetupData> setupData) {
    co_await UISimpleSceneController::SetupAsync(setupData);
    _setupData = ConvertSetupData<GenericModalSetupData>(setupData);
    // The offset is added to the template's own depth: 100 with an offset of 2 becomes 102. A
    // camera that has already joined the stack is still filed under the old depth, hence the
    // refresh.
    _cameraData->stackSettings.stackDepth += _setupData->DepthOffset;
    if (_cameraData->isActiveAndEnabled()) _cameraData->refresh();

    fill(_title, _setupData->Title);
    fill(_titleIconWebImage, _setupData->TitleIconSprite);
    fill(_subtitle, _setupData->Subtitle);
    fill(_bodyCopy, _setupData->BodyCopy);
    SetBoldBodyCopy(_setupData->BoldBodyCopy);
    fill(_image, _setupData->Sprite);
    addButtons();
    if (_setupData->ShowCloseButton) PushBackAction({this, [this] { finish({}); }});
    else if (_closeButton) _closeButton->hide();
}

void UISceneGenericModalController::SetBoldBodyCopy(const std::optional<std::string>& text) {
    fill(_boldBodyCopy, text);
}

void UISceneGenericModalController::addButtons() {
    for (const auto& data : _setupData->ButtonData) {
        const auto button = _buttons.emplace_back(instantiate(_buttonTemplate, _buttonContainer));
        button->setData(data);
        // The list already holds this button, so its size is the position counted from 1: a second
        // button whose id holds no value is named Button_2.
        button->node()->name = "Button_" + data.id.value_or(std::to_string(_buttons.size()));
        button->node()->show();
    }
    _buttonContainer->setActive(!_buttons.empty());
}

Task<> UISceneGenericModalController::ShowAsync() {
    co_await UISimpleSceneController::ShowAsync();
    (_setupData->blurBackground ? backgroundBlurred : backgroundUnblurred)();
}

// The template shows its close button again whenever the dialog has the focus.
Task<> UISceneGenericModalController::GainFocusAsync() {
    co_await UISimpleSceneController::GainFocusAsync();
    // The screen may have gone during the wait, and the data is null until the set-up, so both are
    // tested first.
    if (!isInvalid() && _setupData && !_setupData->ShowCloseButton && _closeButton) _closeButton->hide();
}

void UISceneGenericModalController::HandleOnButtonClicked(Handle<GenericButtonController> button) {
    // Worked out before the action runs, so nothing that the action does can alter it. indexOf
    // counts from 0, hence the 1 added to match the names from addButtons.
    const auto result = button->data.id.value_or(std::to_string(indexOf(_buttons, button) + 1));
    button->data.action();
    finish(result);
}

void UISceneGenericModalController::HandleCloseClicked() {
    // A hidden close button must not close the dialog, even if its handler is called.
    if (_closeButton && _closeButton->activeSelf()) finish({});
}

Task<> UISceneGenericModalController::DismissAsync() {
    _dismissed = true;
    // Copied ahead of the base dismissal, so that nothing after that call reads a member of this
    // object.
    const auto done = _setupData ? _setupData->DonePromise : Promise<DialogResult>();
    const DialogResult answer = _answer;
    // Answered once the hide has begun, at the moment a button's answer would come.
    auto dismissal = UISimpleSceneController::DismissAsync();
    done.tryResolve(answer);
    return dismissal;
}

void UISceneGenericModalController::onDestroy() {
    UISimpleSceneController::onDestroy();
    if (_setupData) _setupData->DonePromise.tryResolve(_answer);
}

void UISceneGenericModalController::finish(DialogResult result) {
    // Stored before the dismissal, because DismissAsync answers with whatever _answer holds. In
    // the other order a pressed button could be reported as no answer.
    _answer = result;
    Dismiss();
    _setupData->DonePromise.tryResolve(std::move(result));
}

} // namespace tidelark
