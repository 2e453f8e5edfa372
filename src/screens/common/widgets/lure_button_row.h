// A lure as a row of a recycling list.
#pragma once

#include "engine/async/signal.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class LureButtonController;
struct Fish;

class LureButtonScrollModel : public SimpleBaseModel {
public:
    explicit LureButtonScrollModel(bool isSelected) : SimpleBaseModel("ui_lureButton_lures"), isSelected(isSelected) {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    Action<Handle<LureButtonController>> onTap;
    /// The list has centred this row.
    Signal<> onHighlighted;
    Ref<Fish> lure;
    bool isFtueOn = false;
    /// It is the lure on the line.
    bool isSelected;
    Signal<bool> onSelectionChanged;

    void SetSelected(bool selected) {
        if (std::exchange(isSelected, selected) != selected) onSelectionChanged(selected);
    }
};

} // namespace tidelark
