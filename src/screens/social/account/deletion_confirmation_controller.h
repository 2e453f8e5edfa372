// The player asks the server to delete the account, or withdraws a request that is pending. The server deletes the
// account later; this screen only shows whether a request is pending.
// Interface: the settings hold the account's rows.
#pragma once

#include "connection/accounts/deletion_service.h"
#include "core/startup/needs.h"
#include "engine/describe/event.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

#include <functional>

namespace tidelark {

class AuthServiceApi;

class DeleteAccountConfirmationController : public UISimpleSceneController {
public:
    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;

    void onDeleteAccountConfirmedBtn();
    void onCancelPendingDeleteBtn();
    void onReadMoreBtn();

    /// Until the status has arrived, none.
    std::optional<DeletionState> state() const;

private:
    DESCRIBED;

    Task<> requestDeletion();
    Task<> cancelPendingDeletion();
    /// Shows `next` while the server is asked, and the state before again if that fails. True once it is done, with
    /// the screen still there.
    Task<bool> switchState(DeletionState next, std::function<Promise<>()> ask);

    struct StateEvents {
        Event<> onStateDeleteAccountConfirmation, onStateRequestPending, onStateRequestCancelled;
    } stateEvents;
    Event<std::string> accountDeleteText;
    std::string lockKey = "DELETE_ACCOUNT_LOCK";
    Needs<AuthServiceApi> authService;
    Needs<DeletionServiceApi> deletionService;
    Ref<UserDeletionStatus> deletionStatus;
};

} // namespace tidelark
