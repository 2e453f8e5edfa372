/*
 * Checks a name while it is typed and sends it to the server when editing ends. originalName is
 * the name to fall back to, and lastValidEdit the last text that passed the character check.
 * onEditEnded locks the field and hands two callbacks to confirmAndSaveName, one restoring the old
 * name and one keeping the new; both unlock the field. create must run first, as it sets the names
 * and connects the handlers.
 */
#include "screens/menu/profile/user_name_controller.h"

#include "core/diagnostics/crash_manager.h"
#include "core/localization/translate.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "engine/strings/strings.h"
#include "engine/strings/utf8.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "services/player/user_service_api.h"
#include "social/users/name_util.h"
#include "social/users/social_user_service_api.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"

#include <algorithm>

namespace tidelark {

DESCRIBE(UserNameController, Component) {
    FIELDS(userNameInputField, tapToEditHint);
    METHODS(setEditEnabled, updateValue);
    NEEDS(socialUserService);
}

namespace {

constexpr const char* lockKey = "USER_NAME_INPUT_LOCK";
constexpr std::size_t shortestName = 3;

bool isAllowed(char32_t character) {
    // Letters and digits must be ASCII, so an accented letter is refused; the underscore and white
    // space are tested apart from that limit.
    return character == '_' || isWhiteSpace(character) || (character < 128 && isLetterOrDigit(character));
}

/// The message of the error is the server's code.
std::string_view explanationOf(const Error& refusal) {
    if (refusal.message() == "INVALID_PROFANE") return "settings.invalid-name.profane";
    if (refusal.message() == "INVALID_MAX_SIZE_EXCEEDED") return "settings.invalid-name.long";
    return "settings.invalid-name.other";
}

} // namespace

void UserNameController::create(std::string defaultUserName, bool allowEdit) {
    // Only a name that cannot be edited is shortened, so an editable field starts with the full
    // name and not with a cut one that would then be compared and saved.
    originalName = lastValidEdit = allowEdit ? std::move(defaultUserName) : NameUtil::trimToLength(defaultUserName);
    userNameInputField->setTextSilently(originalName);
    setEditEnabled(allowEdit);

    // Disconnecting first lets create be called again without a handler running twice for one
    // change.
    userNameInputField->onValueChanged.disconnect(this);
    userNameInputField->onValueChanged.connect(this, &UserNameController::onTyped);
    userNameInputField->onEndEdit.disconnect(this);
    userNameInputField->onEndEdit.connect(this, &UserNameController::onEditEnded);
}

void UserNameController::setEditEnabled(bool editEnabled) const {
    userNameInputField->setInteractable(editEnabled);
    showHint(editEnabled);
}

void UserNameController::updateValue(const std::string& value) const {
    userNameInputField->setText(trim(value));
}

void UserNameController::showHint(bool shown) const {
    if (tapToEditHint) tapToEditHint->node()->setActive(shown);
}

void UserNameController::onTyped(const std::string& text) {
    // The original name passes unchecked, so putting it back works even if it has characters that
    // isAllowed refuses.
    if (text == originalName) return;
    if (std::ranges::all_of(toCodePoints(text), isAllowed)) {
        lastValidEdit = text;
        showHint(false);
    } else {
        // Setting the text may bring onTyped here again, but lastValidEdit is either a starting
        // name or a text that passed the check.
        userNameInputField->setText(lastValidEdit);
    }
}

void UserNameController::onEditEnded(const std::string& text) {
    // A change of case alone counts as no change, so nothing is sent.
    if (equalsIgnoreCase(text, originalName)) return showHint(true);

    userNameInputField->setInteractable(false);
    const auto restore = [this] {
        userNameInputField->setText(originalName);
        setEditEnabled(true);
    };
    const auto keep = [this, text] {
        originalName = text;
        setEditEnabled(true);
    };
    confirmAndSaveName(socialUserService.get(), text, {this, restore}, {this, keep}).done();
}

Task<> UserNameController::confirmAndSaveName(Handle<SocialUserServiceApi> social, std::string name,
                                              Action<> onRejectCB, Action<> onAcceptCB) {
    // Code points are counted, not bytes, and outer white space does not help: two letters between
    // spaces are still too short. No request is made in that case.
    if (codePointCount(trim(name)) < shortestName) co_return showErrorPopup("settings.invalid-name.short", onRejectCB);

    InputLock lock(lockKey, BusyIndicator::Allowed);
    const auto update = social->updateUserName(name);
    const Error refusal = co_await outcomeOf(update);
    // Released before the popup opens, so that the player can answer it.
    lock.release();
    if (refusal) co_return showErrorPopup(explanationOf(refusal), onRejectCB);

    if (const auto user = loggedInUser()) social->invalidateSocialUserInfo(user->id);
    if (const auto info = update.result()) CrashManager::setUsername(info->userId, info->name);
    onAcceptCB();
}

void UserNameController::showErrorPopup(std::string_view messageKey, const Action<>& onRejectCB) {
    // The rejection runs only when the popup is done, so the old name returns after the player has
    // seen the reason.
    GenericPopup::show(translate("settings.invalid-name.title"), translate(messageKey))
        .continueWith(noOwner, [onRejectCB] { onRejectCB(); })
        .done();
}

} // namespace tidelark
