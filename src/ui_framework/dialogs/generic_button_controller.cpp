/*
 * Takes over the data of one dialog button, writes its text to the label and raises an event if
 * the button stands for a rejection.
 */
#include "ui_framework/dialogs/generic_button_controller.h"

#include "engine/describe/describe.h"
#include "engine/text/label.h"

namespace tidelark {

DESCRIBE(GenericButtonController, Component) {
    FIELDS(textField, onRejecting);
}

void GenericButtonController::setData(GenericButtonData genericButtonData) {
    data = std::move(genericButtonData);
    textField->setText(data.text);
    if (data.actionType == GenericButtonData::ActionType::REJECT) onRejecting();
}

} // namespace tidelark
