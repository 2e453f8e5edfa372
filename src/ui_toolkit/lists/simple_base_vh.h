// The view holder of a BelGeneralScrollAdapter: it owns one row object and binds models to it.
#pragma once

#include "engine/ui/list/list_row.h"
#include "platform/log.h"
#include "ui_toolkit/lists/simple_base_model.h"

namespace tidelark {

class BelGeneralEquipItemAction;
class BelGeneralExpandableItemAction;
class BelGeneralGoToItemAction;
class BelGeneralSelectionAction;

class SimpleBaseVH : public ListRow {
public:
    /// The name it was made by; empty when it was made from a model's own `Template`.
    std::string template_;

    // Found on the row's root. Each may be empty.
    Handle<BelGeneralExpandableItemAction> belGeneralExpandableItemAction;
    Handle<BelGeneralGoToItemAction> belGeneralGoToItemAction;
    Handle<BelGeneralEquipItemAction> belGeneralEquipItemAction;
    Handle<BelGeneralSelectionAction> belGeneralSelectionAction;
    Handle<CanvasGroup> canvasGroup;
    /// Enabled only while the list measures the row.
    Handle<ContentFitter> CSF;

    void CollectViews() override;
    void MarkForRebuild() override;
    void UnmarkForRebuild() override;

    virtual bool CanPresentModelType(std::type_index type) const = 0;
    /// Shows whether the item is equipped or hidden. An override calls it first.
    virtual void UpdateViews(const Ref<SimpleBaseModel>& model);

    bool CanPresentModelTemplate(std::string_view name) const { return name == template_; }
    bool isVisible() const { return root && root->node()->activeSelf(); }
};

/// The usual view holder: it hands models of exactly one class to a controller on the row.
///
///     class FriendVH : public ControllerVH<FriendModel, FriendRow> {
///         void bind(const Ref<FriendModel>& model) override { controller->setData(model); }
///     };
template <class Model, class Controller>
class ControllerVH : public SimpleBaseVH {
public:
    Handle<Controller> controller;

    void CollectViews() override {
        SimpleBaseVH::CollectViews();
        controller = root->template getComponentInChildren<Controller>(Include::Inactive);
    }

    bool CanPresentModelType(std::type_index type) const override { return type == typeid(Model); }

    void UpdateViews(const Ref<SimpleBaseModel>& model) override {
        SimpleBaseVH::UpdateViews(model);
        if (const auto own = as<Model>(model)) bind(own);
        else logError("{}: Failed to update view items.", reportedName());
    }

protected:
    virtual void bind(const Ref<Model>& model) = 0;
    /// The name that a model of the wrong class is reported under.
    virtual std::string reportedName() const { return readableTypeName(typeid(Model)); }
};

} // namespace tidelark
