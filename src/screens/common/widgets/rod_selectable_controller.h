// A rod's thumbnail: its picture, level and rarity, and whether it is new, carries lures or can be upgraded; and the
// row that shows one in a list.
#pragma once

#include "core/startup/needs.h"
#include "engine/async/signal.h"
#include "engine/scene/component.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class FishServiceApi;
class FishDataManager;
class Image;
class Label;
struct UserRod;

class RodSelectableController;

class RodsScrollViewModel : public SimpleBaseModel {
public:
    using OnTap = Action<Handle<RodSelectableController>>;

    RodsScrollViewModel(Ref<UserRod> rod, OnTap onTap)
        : SimpleBaseModel("ui_global_item_rod_thumbnail"), userRod(std::move(rod)), onTap(std::move(onTap)) {}
    ViewHolderFactory GetNewModelViewHolder() const override;

    Ref<UserRod> userRod;
    OnTap onTap;
    bool isSelected = false;
    Signal<bool> onSelectionChanged;

    void setSelected(bool selected) {
        if (std::exchange(isSelected, selected) != selected) onSelectionChanged(selected);
    }
};

class RodSelectableController : public Component {
public:
    struct StateEvents {
        Event<> OnRodDefault, OnRodUpgradeReady;
    };
    struct SelectionEvents {
        Event<bool> OnSelectedChange;
        Event<> OnSelected, OnDeSelected;
    };
    struct ContentEvents {
        Event<int> OnRodRarity;
        Event<> OnNewRod, OnNotNewRod;
        Event<bool> OnLureAssigned;
    };

    Ref<UserRod> userRod;

    void setData(const Ref<RodsScrollViewModel>& model);
    /// An upgrade card shows a rod at a level that it has not reached.
    void setRod(Ref<UserRod> rod, int level);
    void OnTap();

private:
    DESCRIBED;

    bool canBeUpgraded() const;
    void handleSelectionChanged(bool selected) const;
    void clearNewMark() const;

    StateEvents stateEvents;
    SelectionEvents selectionEvents;
    ContentEvents contentEvents;
    Handle<Label> rodLevelField;
    Handle<Image> rodImage;

    Action<Handle<RodSelectableController>> _onTap;
    /// To the model it shows now: a recycled thumbnail must not follow its earlier one.
    ScopedConnection _selection;
    Needs<FishDataManager> fishDataManager;
    Needs<FishServiceApi> fishService;
};

} // namespace tidelark
