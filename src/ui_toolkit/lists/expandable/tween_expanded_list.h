// What the two lists share whose rows open and close by a tween of their own: the state of each item, which items are
// moving, and keeping an opening row in view.
#pragma once

#include "ui_toolkit/lists/bel_list.h"
#include "ui_toolkit/tween/bel_do_variable_expand_collapse.h"

#include <typeindex>

namespace tidelark {

class BelToggle;
class CascadeEventMessenger;

class TweenExpandedModel : public Object {
public:
    explicit TweenExpandedModel(Handle<RectTransform> rowTemplate) : Template(std::move(rowTemplate)) {}

    Handle<RectTransform> Template;
    ExpandingStateEnum ExpandingState = ExpandingStateEnum::Collapsed;

    std::type_index CachedType() const { return typeid(*this); }
};

class TweenExpandedRow : public ListRow {
public:
    // Found on the row's root. Each may be empty.
    Handle<BelDoVariableExpandCollapse> ExpandCollapseComponent;
    Handle<BelToggle> ToggleButton;
    Handle<CascadeEventMessenger> cascadeEventMessenger;

    /// The item that it shows; empty while it is spare.
    Ref<TweenExpandedModel> item;

    void CollectViews() override;
    virtual bool CanPresentModelType(std::type_index type) const = 0;

protected:
    /// Puts the tween at the end that the item rests at; one that is moving is left alone.
    void showState(ExpandingStateEnum state) const;
};

class TweenExpandedList : public BelList {
public:
    // A start is ignored while the item is moving, and a finish while it is not.
    void OnStartExpand(TweenExpandedRow& row);
    void OnFinishExpand(TweenExpandedRow& row) { finishMoving(row, ExpandingStateEnum::Expanded); }
    void OnStartCollapse(TweenExpandedRow& row);
    void OnFinishCollapsed(TweenExpandedRow& row) { finishMoving(row, ExpandingStateEnum::Collapsed); }

    void StartScrollUpExpand(const Ref<TweenExpandedRow>& row, const Ref<TweenExpandedModel>& model);
    void StopScrollUpExpand() { scrollUpRoutine.stop(); }

    virtual float UpdateAndGetModelCurrentSize(const TweenExpandedRow& row) const;
    void ResizeViewsHolderIfVisible(int itemIndex);

protected:
    virtual Ref<TweenExpandedModel> modelAt(int index) const = 0;
    virtual bool scrollsUpOnExpand(int index) const { return true; }

    /// Makes the row's object from its model's template, and listens to its tween.
    Ref<ListRow> initRow(const Ref<TweenExpandedRow>& row, int index);
    bool canReuse(const ListRow& row, int index) const override;
    float measureRow(ListRow& row) override;
    void onRowRetired(ListRow& row) override;

    /// The rows whose tween is running.
    std::vector<Ref<TweenExpandedRow>> movingRows;

private:
    bool startMoving(TweenExpandedRow& row, ExpandingStateEnum state);
    void finishMoving(TweenExpandedRow& row, ExpandingStateEnum state);
    Routine ScrollUpToBeVisible(Ref<TweenExpandedRow> row, Ref<TweenExpandedModel> model);

    Routine scrollUpRoutine;
};

} // namespace tidelark
