// The system's own one-button dialog, for when the game's screens cannot be shown.
// Recorded as "NativeAlert.show" (title, message, button).
#pragma once

#include "platform/phone/phone.h"

#include <functional>

namespace tidelark {

class NativeAlert : public PhoneFacility {
public:
    static std::unique_ptr<NativeAlert> createDefault();

    /// `onClosed` runs when the button is pressed or the dialog is dismissed; without a window, at once.
    virtual void show(const std::string& title, const std::string& message, const std::string& button,
                      std::function<void()> onClosed) = 0;
};

} // namespace tidelark
