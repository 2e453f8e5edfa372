// A list whose rows open and close by their own tween, and stay as they are when they leave the view.
#pragma once

#include "engine/ui/list/list_data.h"
#include "ui_toolkit/lists/expandable/tween_expanded_list.h"

namespace tidelark {

class BelScrollViewItemViewHolderPGO;

class BelScrollViewBaseModelPGO : public TweenExpandedModel {
public:
    using ViewHolderFactory = Ref<BelScrollViewItemViewHolderPGO> (*)();
    using TweenExpandedModel::TweenExpandedModel;

    /// Do not scroll to keep the row in view as it opens.
    bool DontScrollUp = false;

    /// Zero for the list's default.
    virtual float GetSize() const { return 0; }
    /// Usually `return makeViewHolder<MyViewHolder>;`.
    virtual ViewHolderFactory GetNewModelViewHolder() const;

protected:
    template <class ViewHolder>
    static Ref<BelScrollViewItemViewHolderPGO> makeViewHolder() {
        return makeRef<ViewHolder>();
    }
};

class BelScrollViewItemViewHolderPGO : public TweenExpandedRow {
public:
    virtual void UpdateViews(const Ref<BelScrollViewBaseModelPGO>& model) { showState(model->ExpandingState); }
    bool CanPresentModelType(std::type_index type) const override { return type == typeid(BelScrollViewBaseModelPGO); }
    /// The row is about to be reused or switched off.
    virtual void Reset() {}
};

class UIScrollViewPGO : public TweenExpandedList {
public:
    ListData<Ref<BelScrollViewBaseModelPGO>> Data{*this};

    float UpdateAndGetModelCurrentSize(const TweenExpandedRow& row) const override;
    /// Makes the layout follow every visible row.
    void AlwaysRecalculateSize();

    void onUpdate() override;

protected:
    Ref<TweenExpandedModel> modelAt(int index) const override { return Data[index]; }
    bool scrollsUpOnExpand(int index) const override { return !Data[index]->DontScrollUp; }
    Ref<ListRow> createRow(int index) override;
    void bindRow(ListRow& row) override;
    void collectSizes(int first, int count, ItemSizes& sizes) override;
    void onRowRetired(ListRow& row) override;
};

} // namespace tidelark
