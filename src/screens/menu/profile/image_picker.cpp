/*
 * Leads the player through replacing or removing their profile picture. changeImage asks what to
 * do and starts removeImage or replaceImage; the latter goes through the chooser and the cropper,
 * shows the result at once and then uploads it. Both end in savePicture, which stores the picture
 * or its absence on the server. A saved counter of picker errors decides when the error dialog
 * also offers the application's settings.
 */
#include "screens/menu/profile/image_picker.h"

#include "assets/streamed/texture_helpers.h"
#include "core/localization/translate.h"
#include "engine/async/combinators.h"
#include "engine/async/workers.h"
#include "engine/describe/describe.h"
#include "engine/render/texture.h"
#include "engine/strings/strings.h"
#include "platform/phone/gallery.h"
#include "platform/platform.h"
#include "screens/common/settings_analytics.h"
#include "screens/menu/profile/ui_picture_chooser_controller.h"
#include "screens/menu/profile/ui_picture_cropper_controller.h"
#include "services/player/user_service_api.h"
#include "social/users/social_user_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {

DESCRIBE(ImagePicker, Component) {
    FIELD(customImagePrefix);
    NEEDS(socialUserService);
}

namespace {

constexpr const char* lockKey = "IMAGE_PICKER_LOCK";
constexpr const char* androidPermissionDeniedPrefKey = "_NUM_TIMES_ANDROID_PERMISSION_DENIED";
constexpr int maxAndroidPermissionDenials = 2;
constexpr int uploadSide = 256;

int getNumberTimesAndroidPermissionDenied() {
    return preferences().getInt(androidPermissionDeniedPrefKey);
}

void setNumberTimesAndroidPermissionDenied(int value) {
    preferences().setInt(androidPermissionDeniedPrefKey, value);
    preferences().save();
}

void tellPlayer(std::string_view messageKey) {
    GenericPopup::show(translate("common.alert"), translate(messageKey)).done();
}

/// Without a picture it removes the player's. Packing one took its frame to 10 ms, so a worker does it.
Task<> savePicture(Handle<SocialUserServiceApi> social, std::optional<Bitmap> picture) {
    // The lock lasts as long as this coroutine, so it covers both the packing and the upload.
    const InputLock lock(lockKey, BusyIndicator::Allowed);
    std::optional<std::string> pngBytes;
    if (picture) pngBytes = co_await runOnWorker([picture = std::move(*picture)] { return picture.encodePng(); });
    co_await social->updateUserProfileImage(std::move(pngBytes), {});
    if (const auto user = loggedInUser()) social->invalidateSocialUserInfo(user->id);
}

} // namespace

bool ImagePicker::hasCustomImage() const {
    const std::string& url = loggedInUser()->profilePicURL;
    const std::string base = customImagePrefix.starts_with('/') ? platform().settings.configUrl : "";
    // An empty url is ruled out first, since it would pass starts_with if the base and the prefix
    // were both empty.
    return !url.empty() && url.starts_with(base + customImagePrefix);
}

Task<> ImagePicker::changeImage() {
    GenericModalData dialog{.title = translate("settings.change-image.title"),
                            .message = translate("settings.change-image.default")};
    if (hasCustomImage()) {
        *dialog.message += "\n\n" + translate("settings.change-image.custom");
        dialog.addButton("remove", toUpper(translate("settings.button.restore-default")));
    }
    dialog.addButton("continue", toUpper(translate("common.continue")));
    reportSettingsPageEntered("change-profile-image");

    const DialogResult answer = co_await GenericPopup::show(dialog);
    if (!answer || !alive()) co_return;
    if (answer == "remove") removeImage().done();
    else replaceImage().done();
    // Reported once a choice is made, without waiting for its outcome, and under the same name for
    // a removal.
    reportSettingChanged("profile_image", "change_profile_image");
}

Task<> ImagePicker::removeImage() {
    // outcomeOf turns a failure into an Error, which tests true here. The message needs no
    // component, but the picture is touched only while this one is alive.
    if (co_await outcomeOf(savePicture(socialUserService.get(), {}))) tellPlayer("settings.change-image.error-remove");
    else if (alive()) getComponent<WebImage>()->setToDefaultImage();
}

Task<> ImagePicker::replaceImage() {
    const Response response = co_await pickImage();
    // explainPickerError is static, so it can run even if the component went away while the
    // chooser was open. upload is reached only after pickImage has found the component alive.
    if (response.errorMsg) co_await explainPickerError();
    else if (!response.cancelled) co_await upload(response.loadedTexture);
}

Task<ImagePicker::Response> ImagePicker::pickImage() {
    const auto choice = UIPictureChooserController::choose();
    if (const Error error = co_await outcomeOf(choice)) co_return Response{.errorMsg = error.message()};

    Ref<Texture> square;
    // Without a picture from the chooser the cropper is skipped, and an empty square from either
    // step counts as cancelled. The check of alive() guards processTexture, which changes the
    // WebImage.
    if (const auto picture = choice.result()) square = co_await UIPictureCropperController::crop(picture);
    if (!square || !alive()) co_return Response{.cancelled = true};
    co_return Response{.loadedTexture = processTexture(square)};
}

// Makes a copy of 256 by 256 pixels and shows it before it is uploaded; upload puts the saved
// picture back if that fails.
Ref<Texture> ImagePicker::processTexture(const Ref<Texture>& texture) const {
    const auto copy = TextureHelpers::createReadableTexture(texture, uploadSide, uploadSide);
    getComponent<WebImage>()->setTexture(copy);
    return copy;
}

Task<> ImagePicker::upload(Ref<Texture> texture) {
    // A picture got through, so the errors counted by explainPickerError start again from zero,
    // whatever becomes of the upload.
    setNumberTimesAndroidPermissionDenied(0);
    const Error error = co_await outcomeOf(savePicture(socialUserService.get(), texture->bitmap()));
    if (error && alive()) showSavedImage();
    tellPlayer(error ? "settings.change-image.error-change" : "settings.change-image.review");
}

void ImagePicker::showSavedImage() const {
    getComponent<WebImage>()->setImageUrl(loggedInUser()->profilePicURL).catch_(noOwner, [] {}).done();
}

Task<> ImagePicker::explainPickerError() {
    GenericModalData dialog{.title = translate("common.alert"),
                            .message = translate("settings.change-image.error-change")};
    const int denials = getNumberTimesAndroidPermissionDenied();
    // The count is read before it is raised: the first two errors, at 0 and 1, offer only the ok
    // button, and the third, at 2, adds the settings.
    if (denials >= maxAndroidPermissionDenials) dialog.addButton("settings", translate("settings.title"));
    setNumberTimesAndroidPermissionDenied(denials + 1);
    dialog.addButton("ok", translate("common.ok"));
    if (co_await GenericPopup::show(dialog) == "settings") phone<Gallery>().openApplicationSettings();
}

} // namespace tidelark
