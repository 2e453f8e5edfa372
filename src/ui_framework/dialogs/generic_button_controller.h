// One button of the generic dialog.
#pragma once

#include "engine/scene/component.h"
#include "ui_framework/dialogs/generic_modal_data.h"

namespace tidelark {

class Label;

class GenericButtonController : public Component {
public:
    Handle<Label> textField;
    /// For a button that declines, which the template draws more quietly.
    Event<> onRejecting;
    GenericButtonData data;

    void setData(GenericButtonData genericButtonData);
};

} // namespace tidelark
