// The answer of a control that leads to a feature this game does not have yet.
#pragma once

#include "app/dialogs/generic_modal_data.h"
#include "engine/scene/component.h"

namespace tidelark {

Promise<DialogResult> showNotAvailable();

/// True, after showing that dialog, when the game has no such screen. Ask before leaving the present one.
bool refusesMissingScreen(std::string_view sceneName);

/// Lets a template wire a control to it.
class NotAvailable : public Component {};

} // namespace tidelark
