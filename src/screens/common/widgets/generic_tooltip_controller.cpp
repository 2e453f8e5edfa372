/*
 * Writes a tooltip's two texts into its labels; the two-argument setData sets the title and then
 * hands the description to the other overload, which also works alone.
 */
#include "screens/common/widgets/generic_tooltip_controller.h"

#include "engine/describe/describe.h"
#include "engine/text/label.h"

namespace tidelark {

DESCRIBE(GenericTooltipController, Component) {
    FIELDS(title, description);
}

void GenericTooltipController::setData(const std::string& titleText, const std::string& descriptionText) const {
    title->setText(titleText);
    setData(descriptionText);
}

void GenericTooltipController::setData(const std::string& descriptionText) const {
    description->setText(descriptionText);
}

} // namespace tidelark
