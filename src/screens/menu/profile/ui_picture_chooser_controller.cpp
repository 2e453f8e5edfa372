/*
 * Shows the gallery one folder at a time and turns the chosen file into a texture. choose shares a
 * Choice with the screen and waits for its dismissal; showFolder lists a folder, and open either
 * goes into a folder or writes the file's path into the Choice and dismisses. Only then is the
 * file read, on a worker.
 */
#include "screens/menu/profile/ui_picture_chooser_controller.h"

#include "engine/async/workers.h"
#include "engine/describe/describe.h"
#include "engine/render/texture.h"
#include "engine/text/label.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

namespace tidelark {

DESCRIBE(UIPictureChooserController, UISimpleSceneController) {
    FIELDS(list, folderName, onCanGoUp, onEmpty);
    METHOD(goUp);
}

DESCRIBE(GalleryRowController, Component) {
    FIELDS(nameField, onFolder, onPicture);
    METHOD(open);
}

namespace {

/// Enough for the closest crop, and within what every graphics card takes.
constexpr int longestSide = 2048;

struct GalleryRowModel : SimpleBaseModel {
    GalleryRowModel(Gallery::Entry entry, Action<> onOpen)
        : SimpleBaseModel("GalleryRow"), entry(std::move(entry)), onOpen(std::move(onOpen)) {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    Gallery::Entry entry;
    Action<> onOpen;
};

class GalleryRowVH : public ControllerVH<GalleryRowModel, GalleryRowController> {
    void bind(const Ref<GalleryRowModel>& model) override { controller->setData(model->entry, model->onOpen); }
};

SimpleBaseModel::ViewHolderFactory GalleryRowModel::GetNewModelViewHolder() const {
    return makeViewHolder<GalleryRowVH>;
}

Bitmap readPicture(const Path& file) {
    Bitmap picture = Bitmap::decode(readFile(file));
    const int side = std::max(picture.width(), picture.height());
    if (side <= longestSide) return picture;
    // Multiplying before dividing keeps the ratio in whole numbers: 4000 by 3000 becomes 2048 by
    // 1536. The lower bound of 1 saves a very narrow picture from a side of 0.
    const auto shrunk = [side](int length) { return std::max(1, length * longestSide / side); };
    return picture.resized(shrunk(picture.width()), shrunk(picture.height()));
}

} // namespace

Task<Ref<Texture>> UIPictureChooserController::choose() {
    const auto choice = makeRef<Choice>();
    if (const auto screen =
            co_await SceneUtils::LoadSceneAsyncAndShow<UIPictureChooserController>("ui_modal_pictureChooser", choice))
        co_await screen->dismissTask();
    if (!choice->file) co_return nullptr;

    // Taken only after the screen has gone, as the player has to be able to touch the list until
    // then.
    const InputLock lock("READ_PICTURE_LOCK", BusyIndicator::Allowed);
    co_return makeRef<Texture>(co_await runOnWorker([file = *choice->file] { return readPicture(file); }));
}

Task<> UIPictureChooserController::SetupAsync(Ref<ISetupData> setupData) {
    showFolder(phone<Gallery>().startFolder());
    return UISimpleSceneController::SetupAsync(std::move(setupData));
}

// The folder comes by value because open passes a path out of an entry that a row's action holds,
// and the rows are replaced here.
void UIPictureChooserController::showFolder(Path folder) {
    _folder = std::move(folder);
    // A root has no file name, so its whole path is shown; it has no relative path either, which
    // tells onCanGoUp that there is nothing above.
    folderName->setText((_folder.has_filename() ? _folder.filename() : _folder).string());
    onCanGoUp(_folder.has_relative_path());

    std::vector<Ref<SimpleBaseModel>> rows;
    for (const auto& entry : phone<Gallery>().browse(_folder))
        rows.emplace_back(makeRef<GalleryRowModel>(entry, Action<>(this, [this, entry] { open(entry); })));
    onEmpty(rows.empty());
    list->data.ResetItems(rows);
    list->ScrollToStartingIndexInstantly();
}

void UIPictureChooserController::open(const Gallery::Entry& entry) {
    if (entry.isFolder) return showFolder(entry.path);
    // This is the same object that choose holds, and it must be filled before Dismiss, since
    // choose reads it once the dismissal is over.
    ConvertSetupData<Choice>(SceneSetupData())->file = entry.path;
    Dismiss();
}

void GalleryRowController::setData(const Gallery::Entry& entry, Action<> onOpen) {
    _onOpen = std::move(onOpen);
    nameField->setText(entry.path.filename().string());
    (entry.isFolder ? onFolder : onPicture)();
}

} // namespace tidelark
