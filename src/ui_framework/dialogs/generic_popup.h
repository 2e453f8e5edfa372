// Opens the one dialog that the game uses for alerts and confirmations. A new dialog replaces the one that is open.
#pragma once

#include "ui_framework/dialogs/generic_modal_data.h"

namespace tidelark {

struct GenericPopup {
    /// While a fatal error is being handled nothing opens, and the promise stays pending. A dialog that fails to come
    /// up rejects it.
    static Task<DialogResult> show(GenericModalData modalData);
    /// Without buttons.
    static Task<DialogResult> show(std::string title, std::string message, bool showCloseButton = true);
    /// The fatal error's own dialog, whose button is the only way on. Completes once it is up; the answer comes
    /// through the data's promise, which a failure to come up rejects as well.
    static Task<> showFatal(GenericModalData modalData);
};

} // namespace tidelark
