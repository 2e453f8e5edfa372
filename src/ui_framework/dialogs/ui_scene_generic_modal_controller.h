// The screen of the generic dialog, and the base of screens that add to it. A part without a value is hidden.
#pragma once

#include "ui_framework/dialogs/generic_modal_data.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class GenericButtonController;
class Image;
class Label;
class Sprite;

struct GenericModalSetupData : ISetupData {
    std::optional<std::string> Title;
    std::optional<std::string> Subtitle;
    std::optional<std::string> BodyCopy;
    std::optional<std::string> BoldBodyCopy;
    Ref<tidelark::Sprite> Sprite;
    Ref<tidelark::Sprite> TitleIconSprite;
    std::vector<GenericButtonData> ButtonData;
    int DepthOffset = 0;
    bool ShowCloseButton = false;
    bool blurBackground = false;
    Promise<DialogResult> DonePromise;
};

class UISceneGenericModalController : public UISimpleSceneController {
public:
    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    Task<> GainFocusAsync() override;
    /// A dialog that closes without an answer, as one that a newer dialog replaces does, answers nothing.
    Task<> DismissAsync() override;
    /// Unloaded without a dismissal, as a change of scene or a restart unloads it, it answers nothing as well.
    void onDestroy() override;

    void HandleOnButtonClicked(Handle<GenericButtonController> button);
    void HandleCloseClicked();
    void SetBoldBodyCopy(const std::optional<std::string>& text);
    /// From the start of its dismissal on, also when that came before its set-up.
    bool dismissed() const { return _dismissed; }

private:
    DESCRIBED;

    void addButtons();
    void finish(DialogResult result);

    Handle<StackedCameraData> _cameraData;
    Handle<Label> _title;
    Handle<Label> _subtitle;
    Handle<Label> _bodyCopy;
    Handle<Label> _boldBodyCopy;
    Handle<Image> _titleIconWebImage;
    Handle<Image> _image;
    Handle<GenericButtonController> _buttonTemplate;
    Handle<Node> _buttonContainer;
    Handle<Node> _closeButton;
    Event<> backgroundBlurred;
    Event<> backgroundUnblurred;

    Ref<GenericModalSetupData> _setupData;
    DialogResult _answer;
    bool _dismissed = false;
    std::vector<Handle<GenericButtonController>> _buttons;
};

} // namespace tidelark
