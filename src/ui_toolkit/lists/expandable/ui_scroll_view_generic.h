// A list whose rows open and close by their own tween. A row that leaves the view is closed.
#pragma once

#include "engine/ui/list/list_data.h"
#include "ui_toolkit/lists/expandable/tween_expanded_list.h"

namespace tidelark {

class BelScrollViewItemViewHolder;

class BelScrollViewBaseModel : public TweenExpandedModel {
public:
    using ViewHolderFactory = Ref<BelScrollViewItemViewHolder> (*)();
    using TweenExpandedModel::TweenExpandedModel;

    virtual ViewHolderFactory GetNewModelViewHolder() const;
};

class BelScrollViewItemViewHolder : public TweenExpandedRow {
public:
    virtual void UpdateViews(const Ref<BelScrollViewBaseModel>& model) { showState(model->ExpandingState); }
    bool CanPresentModelType(std::type_index type) const override { return type == typeid(BelScrollViewBaseModel); }
};

class UIScrollViewGeneric : public TweenExpandedList {
public:
    ListData<Ref<BelScrollViewBaseModel>> Data{*this};

    /// Makes the layout follow the rows that are moving.
    void AdvanceExpandCollapseAnimation();

    void onUpdate() override;

protected:
    Ref<TweenExpandedModel> modelAt(int index) const override { return Data[index]; }
    Ref<ListRow> createRow(int index) override;
    void bindRow(ListRow& row) override;
    void onRowRetired(ListRow& row) override;
};

} // namespace tidelark
