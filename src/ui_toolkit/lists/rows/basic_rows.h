// The toolkit's ready rows: one that only shows its template, and one that makes further content when it expands.
#pragma once

#include "ui_toolkit/lists/simple_base_vh.h"

namespace tidelark {

class BasicModel : public SimpleBaseModel {
public:
    explicit BasicModel(std::string templateName) : SimpleBaseModel(std::move(templateName)) {}

    ViewHolderFactory GetNewModelViewHolder() const override;
};

class BasicVH : public SimpleBaseVH {
public:
    bool CanPresentModelType(std::type_index type) const override { return type == typeid(BasicModel); }
};

class ExpandableBaseModel : public SimpleBaseModel {
public:
    /// Added to the template's height when fully expanded.
    float ExpandHeight = 0;
    bool isExpanded = false;

    ViewHolderFactory GetNewModelViewHolder() const override;

protected:
    using SimpleBaseModel::SimpleBaseModel;
};

class BasicExpandableModel : public ExpandableBaseModel {
public:
    explicit BasicExpandableModel(std::string templateName) : ExpandableBaseModel(std::move(templateName)) {}
    BasicExpandableModel(float expandHeight, std::string templateName);

    /// Copied into the row when it expands.
    std::vector<Handle<RectTransform>> contentItems;
};

class BasicExpandableVH : public SimpleBaseVH {
public:
    void CollectViews() override;
    void onBeforeDestroy() override;
    bool CanPresentModelType(std::type_index type) const override { return type == typeid(BasicExpandableModel); }
    void UpdateViews(const Ref<SimpleBaseModel>& model) override;

    bool isExpanded() const { return isCurrentlyExpanded; }
    const Handle<Node>& getInstantiatedExpandContentObject() const { return currentInstantiatedObject; }

protected:
    virtual void onAttemptingToStartExpandCollapse();
    virtual void onStartCollapsed();
    virtual void onStartExpanded() { onStartExpandAnim(); }
    virtual void onStartExpandAnim();
    virtual void onCompleteExpandAnim() {}
    virtual void onStartCollapseAnim() { isCurrentlyExpanded = false; }
    virtual void onCompleteCollapseAnim() { clearExpandContent(); }

    void setupExpandContent();
    void clearExpandContent();

private:
    /// Empty for a row that cannot expand.
    Handle<Node> expandContent() const;

    std::vector<Handle<RectTransform>> contentItems;
    bool isCurrentlyExpanded = false;
    Handle<Node> currentInstantiatedObject;
    std::vector<ScopedConnection> _listeners;
};

} // namespace tidelark
