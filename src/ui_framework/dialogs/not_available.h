// The answer of a control that leads to a feature this game does not have yet.
#pragma once

#include "engine/scene/component.h"
#include "ui_framework/dialogs/generic_modal_data.h"
#include "ui_framework/screens/ui_scene_base.h"

namespace tidelark {

Task<DialogResult> showNotAvailable();

/// True, after showing that dialog, when the game has no such screen. Ask before leaving the present one.
bool refusesMissingScreen(std::string_view sceneName);

/// Loads and shows the screen, or says that the game has none.
Task<> showIfBuilt(std::string sceneName, Ref<ISetupData> setupData = {});

/// Lets a template wire a control to it.
class NotAvailable : public Component {};

} // namespace tidelark
