// Turns an error that the game cannot recover from into one dialog and a soft restart, or, for a version that the
// server no longer supports, into a dialog that stays. Only the first error of a boot is handled.
#pragma once

#include "connection/request_exception.h"
#include "core/startup/scene_object_singleton.h"
#include "ui_framework/dialogs/generic_modal_data.h"

namespace tidelark {

struct ServiceExceptionEvent;

class FatalMessageManager : public SceneObjectSingleton<FatalMessageManager> {
public:
    /// A fatal error is on screen until the next restart, which an unsupported version asks for only when its dialog
    /// cannot come up: show no error of your own.
    bool busy = false;
    bool isCurrentlyHandlingError() const { return busy; }

    void handleServiceExceptionEvent(const ServiceExceptionEvent& event);
    void handleException(const Error& error);
    void showDefaultFatalPopup();
    void showFatalGameServerMessage(RequestErrorCode errorCode);
    void showFatalDLCMessage(const Error& error);
    /// Also before the managers exist.
    static void showFatalOutOfSpaceMessage(const Error& error);
    static bool isDiskFull(const Error& error);

    void onCreate() override;

private:
    void startupInitializer();
    /// False when another error came first.
    bool claim();
    void showRequestError(RequestErrorCode errorCode);

    static Task<DialogResult> showFatalModal(std::string_view titleKey, std::string message,
                                             std::string_view buttonKey);
    static Task<> showSuspension(Error error);
    static Task<> showForcedUpdate();
    static void reloadAfter(const Promise<>& modal, std::string description);
    static void reloadDueTo(const std::string& description);
};

} // namespace tidelark
