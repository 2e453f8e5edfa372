/*
 * Shows a blocking SDL message box when there is a desktop window, and otherwise only records and
 * logs the alert. Either way the callback runs on the caller's stack before show returns.
 */
#include "platform/phone/native_alert.h"

#include "platform/log.h"
#include "platform/phone/desktop.h"

#include <SDL_messagebox.h>

namespace tidelark {
namespace {

void runMessageBox(const std::string& title, const std::string& message, const std::string& button) {
    // SDL gets bare pointers into the caller's strings, which stay valid because the box is closed
    // before this function returns.
    const SDL_MessageBoxButtonData buttonData{.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, .text = button.c_str()};
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_WARNING,
                                 .title = title.c_str(),
                                 .message = message.c_str(),
                                 .numbuttons = 1,
                                 .buttons = &buttonData};
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
}

class DesktopAlert final : public NativeAlert {
public:
    void show(const std::string& title, const std::string& message, const std::string& button,
              std::function<void()> onClosed) override {
        recordPhoneCall("NativeAlert.show", {title, message, button});
        logWarning("{}: {}", title, message);
        if (isOnDesktop()) runMessageBox(title, message, button);
        // Reached even if SDL could not show the box, so a caller waiting on the callback is not
        // left hanging. An empty callback is allowed.
        if (onClosed) onClosed();
    }
};

} // namespace

std::unique_ptr<NativeAlert> NativeAlert::createDefault() {
    return std::make_unique<DesktopAlert>();
}

} // namespace tidelark
