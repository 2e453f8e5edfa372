// The recycling list of the game's screens. A screen fills it with `data.ResetItems(models)`; each model names its row
// template and its view holder. One row at a time can be expanded, one equipped, and, under a snap, one selected.
#pragma once

#include "engine/ui/list/expand_animation.h"
#include "engine/ui/list/list_data.h"
#include "ui_toolkit/lists/bel_list.h"
#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {

class BelGeneralLayoutElement;
class BelGeneralScrollSnap;
class ExpandableBaseModel;

class BelGeneralScrollAdapter : public BelList {
public:
    BelGeneralScrollAdapter() { cancelAnimationsOnCountChange = false; }

    ListData<Ref<SimpleBaseModel>> data{*this};
    /// -1 for none.
    int indexOfCurrentlyExpandedItem = -1;

    /// On an empty list it resolves at once. An instant scroll does not raise `onCompleted`.
    Task<> ScrollTo(int itemIndex, bool makeScrollToRequest = false, bool instant = false,
                    bool overrideCurrentScrollingAnimation = true) override;
    void ScrollToStartingIndex() { ScrollTo(0).done(); }
    void ScrollToStartingIndexInstantly() { ScrollTo(0, false, true).done(); }
    void ScrollToRequestedIndexInstantly() { scrollToRequest(true); }

    /// Without an index to unequip, that is the first equipped item.
    void OnEquipAndUpdate(int index, std::optional<int> unEquipIndex = {});
    void OnUnEquipAndUpdate(std::optional<int> index = {});

    /// Empty when the item is out of view.
    Ref<SimpleBaseVH> viewHolderAt(int index) const { return as<SimpleBaseVH>(visibleRow(index)); }

    /// Names are compared without regard to case. One that is unknown is logged.
    const BelGeneralScrollItem* GetBelGeneralScrollItemReference(std::string_view templateName) const;
    Handle<RectTransform> GetTemplateReference(std::string_view templateName) const;

    float GetModelDefaultSize(const SimpleBaseModel& model);
    float GetModelDefaultSize(std::string_view templateName);
    float GetModelDefaultSize(const Handle<BelGeneralLayoutElement>& layoutElement, const RectTransform& rect);
    float GetModelExpandedHeight(const ExpandableBaseModel& model) const;
    float GetModelCurrentSize(const ExpandableBaseModel& model) const;
    void ResizeViewsHolderIfVisible(int itemIndex, const ExpandableBaseModel& model);

    void OnExpandCollapseButtonClicked(const Ref<SimpleBaseVH>& viewsHolder);
    void OnGoToButtonClicked(const Ref<SimpleBaseVH>& viewsHolder);
    void HandleOnSelectedIndexChangedEvent(int index);

    void changeItemCount(const CountChange& change) override;
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

protected:
    Ref<ListRow> createRow(int index) override;
    void bindRow(ListRow& row) override;
    bool canReuse(const ListRow& row, int index) const override;
    void collectSizes(int first, int count, ItemSizes& sizes) override;
    void onRowMeasured(ListRow& row) override;
    void onRowShifted(ListRow& row, int oldIndex) override { scheduleMeasuring(parameters.fixedEdge()); }
    void cancelAnimations() override { expandCollapseAnimation = nullptr; }

private:
    void findSnap();
    void listenToActions(const Ref<SimpleBaseVH>& row);
    float defaultSizeOf(const Handle<RectTransform>& rowTemplate);
    void setEquipped(int index, bool equipped);
    Routine waitUntilVHIsVisibleBeforeSelecting(Ref<SimpleBaseVH> selected, int index);

    float collapsedHeight(const ExpandableBaseModel& model) const;
    void setExpandedAmount(int index, float amount);
    void AdvanceExpandCollapseAnimation();
    void ManageCollapseOfPreviouslyExpandedItem(const ExpandAnimation& animation);
    Routine InvokeAnimationEvent(Ref<SimpleBaseVH> row, Ref<ExpandableBaseModel> model, Ref<ExpandAnimation> animation);

    Ref<ExpandAnimation> expandCollapseAnimation;
    Routine activeRoutine;
    Handle<BelGeneralScrollSnap> belGeneralScrollSnap;
    Routine selectionRoutine;
};

} // namespace tidelark
