// One button of the generic dialog.
#pragma once

#include "app/dialogs/generic_modal_data.h"
#include "engine/scene/component.h"

namespace tidelark {

class Label;

class GenericButtonController : public Component {
public:
    Handle<Label> textField;
    GenericButtonData data;

    void setData(GenericButtonData genericButtonData);
};

} // namespace tidelark
