// The row that heads a section of a list.
#pragma once

#include "engine/scene/component.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class Label;

class ListSectionHeaderViewModel : public SimpleBaseModel {
public:
    explicit ListSectionHeaderViewModel(const Handle<Node>& rowTemplate);

    // Read at each bind, so a change made afterwards shows only once the row is bound again.
    std::string sectionTitle;

    ViewHolderFactory GetNewModelViewHolder() const override;
};

class ListSectionHeaderController : public Component {
public:
    // Copies the title into the label and keeps no reference to the model.
    void setData(const Ref<ListSectionHeaderViewModel>& model) const;

private:
    DESCRIBED;

    Handle<Label> labelField;
};

} // namespace tidelark
