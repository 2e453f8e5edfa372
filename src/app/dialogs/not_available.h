// The answer of a control that leads to a feature this game does not have yet.
#pragma once

#include "app/dialogs/generic_modal_data.h"

namespace tidelark {

Promise<DialogResult> showNotAvailable();

} // namespace tidelark
