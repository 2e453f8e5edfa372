// Lets the player walk through the gallery's folders and choose a picture.
#pragma once

#include "platform/phone/gallery.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class BelGeneralScrollAdapter;
class Label;
class Texture;

class UIPictureChooserController : public UISimpleSceneController {
public:
    /// Empty when the player chose none. Rejected when the file cannot be read as a picture.
    static Task<Ref<Texture>> choose();

    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    void goUp() { showFolder(_folder.parent_path()); }

private:
    DESCRIBED;

    struct Choice : ISetupData {
        std::optional<Path> file;
    };

    void showFolder(Path folder);
    void open(const Gallery::Entry& entry);

    Handle<BelGeneralScrollAdapter> list;
    Handle<Label> folderName;
    Event<bool> onCanGoUp, onEmpty;
    Path _folder;
};

/// A folder or a picture in the chooser's list.
class GalleryRowController : public Component {
public:
    void setData(const Gallery::Entry& entry, Action<> onOpen);
    void open() const { _onOpen(); }

private:
    DESCRIBED;

    Handle<Label> nameField;
    Event<> onFolder, onPicture;
    Action<> _onOpen;
};

} // namespace tidelark
