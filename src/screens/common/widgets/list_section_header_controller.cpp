/*
 * Links a section's title to the row that shows it: the model names its view holder, and the
 * holder's bind passes the model to the controller, which writes the title.
 */
#include "screens/common/widgets/list_section_header_controller.h"

#include "engine/describe/describe.h"
#include "engine/text/label.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {

DESCRIBE(ListSectionHeaderController, Component) {
    FIELD(labelField);
}

namespace {

class ListSectionHeaderViewHolder : public ControllerVH<ListSectionHeaderViewModel, ListSectionHeaderController> {
    void bind(const Ref<ListSectionHeaderViewModel>& model) override { controller->setData(model); }
};

} // namespace

// Only the template's name goes to the base model, but the handle is dereferenced for it and so
// must point to a node.
ListSectionHeaderViewModel::ListSectionHeaderViewModel(const Handle<Node>& rowTemplate)
    : SimpleBaseModel(rowTemplate->name) {}

SimpleBaseModel::ViewHolderFactory ListSectionHeaderViewModel::GetNewModelViewHolder() const {
    return makeViewHolder<ListSectionHeaderViewHolder>;
}

void ListSectionHeaderController::setData(const Ref<ListSectionHeaderViewModel>& model) const {
    labelField->setText(model->sectionTitle);
}

} // namespace tidelark
