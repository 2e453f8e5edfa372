/*
 * Shows whether a request to delete the account is pending, and lets the player make or withdraw
 * one. SetupAsync fetches the status, ShowAsync picks the view from it, and the confirm and cancel
 * buttons act only in the state they belong to. Both requests go through switchState, which
 * changes the held status before asking the server and restores it if the call fails.
 */
#include "screens/social/account/deletion_confirmation_controller.h"

#include "analytics/analytics_service_api.h"
#include "connection/accounts/auth_service_api.h"
#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/object/containers.h"
#include "platform/phone/link_opener.h"
#include "platform/platform.h"
#include "screens/common/settings_analytics.h"
#include "services/player/gamedata/game_data_service_api.h"
#include "services/player/gamedata/global_game_data.h"
#include "ui_framework/input_lock/input_lock.h"

namespace tidelark {

DESCRIBE(DeleteAccountConfirmationController::StateEvents) {
    FIELDS(onStateDeleteAccountConfirmation, onStateRequestPending, onStateRequestCancelled);
}

DESCRIBE(DeleteAccountConfirmationController, UISimpleSceneController) {
    FIELDS(stateEvents, accountDeleteText);
    METHODS(onDeleteAccountConfirmedBtn, onCancelPendingDeleteBtn, onReadMoreBtn);
    NEEDS(authService, deletionService);
}

std::optional<DeletionState> DeleteAccountConfirmationController::state() const {
    if (!deletionStatus) return std::nullopt;
    return deletionStatus->state;
}

Task<> DeleteAccountConfirmationController::SetupAsync(Ref<ISetupData> setupData) {
    const bool apple = authService->getActiveNetworkId() == SNID::APPLE;
    accountDeleteText(
        translate(apple ? "auth.delete-account.finished.body-apple" : "auth.delete-account.finished.body"));
    deletionStatus = co_await deletionService->getUserDeletionStatus();
    // A server that gives no status has no request either.
    if (!deletionStatus) deletionStatus = makeRef<UserDeletionStatus>();
    co_await UISimpleSceneController::SetupAsync(std::move(setupData));
}

Task<> DeleteAccountConfirmationController::ShowAsync() {
    // A state other than these two raises no event, so the view is left as it is.
    if (state() == DeletionState::NONE) stateEvents.onStateDeleteAccountConfirmation();
    else if (state() == DeletionState::PENDING) stateEvents.onStateRequestPending();
    co_await UISimpleSceneController::ShowAsync();
}

void DeleteAccountConfirmationController::onDeleteAccountConfirmedBtn() {
    // An empty state equals no value, so a tap before the status has arrived does nothing.
    if (state() == DeletionState::NONE) requestDeletion().done();
}

void DeleteAccountConfirmationController::onCancelPendingDeleteBtn() {
    if (state() == DeletionState::PENDING) cancelPendingDeletion().done();
}

Task<> DeleteAccountConfirmationController::requestDeletion() {
    if (co_await switchState(DeletionState::PENDING, [this] { return deletionService->requestUserDeletion(); }))
        stateEvents.onStateRequestPending();
}

Task<> DeleteAccountConfirmationController::cancelPendingDeletion() {
    // Success has its own view here. The state is NONE again, so a later ShowAsync would bring
    // back the confirmation view.
    if (co_await switchState(DeletionState::NONE, [this] { return deletionService->cancelUserDeletionRequest(); }))
        stateEvents.onStateRequestCancelled();
}

Task<bool> DeleteAccountConfirmationController::switchState(DeletionState next, std::function<Promise<>()> ask) {
    // Held until the coroutine returns, so it covers the whole wait and is let go on failure too.
    const InputLock lock(lockKey, BusyIndicator::Allowed);
    // A second tap while the first is on its way finds the lock, or else the new state.
    const auto before = deletionStatus->state;
    deletionStatus->state = next;
    try {
        co_await ask();
    } catch (const std::exception&) {
        // The exception ends here: the caller gets false and raises no event, so the view stays on
        // the state that still holds.
        deletionStatus->state = before;
        co_return false;
    }
    co_return !isInvalid();
}

void DeleteAccountConfirmationController::onReadMoreBtn() {
    reportMenuEntered("ACCOUNT_DELETION_TERMS");
    const auto gameData = cachedGameData();
    // Without game data or without this setting no page opens, though the visit has been reported
    // by then.
    if (const std::string* address = gameData ? findValue(gameData->settings, "accountDeletionTermsURL") : nullptr)
        phone<LinkOpener>().open(*address);
}

} // namespace tidelark
