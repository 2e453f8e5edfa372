/*
 * Joins a row model to its widget: the model gives the list a factory for holders, and a holder
 * passes the model it is bound to on to the controller's setup.
 */
#include "screens/common/widgets/lure_button_row.h"

#include "screens/common/widgets/lure_button_controller.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {
namespace {

class LureButtonScrollViewHolder : public ControllerVH<LureButtonScrollModel, LureButtonController> {
    void bind(const Ref<LureButtonScrollModel>& model) override { controller->setup(model); }
};

} // namespace

SimpleBaseModel::ViewHolderFactory LureButtonScrollModel::GetNewModelViewHolder() const {
    return makeViewHolder<LureButtonScrollViewHolder>;
}

} // namespace tidelark
