/*
 * Pairs each model with its row type and manages the content that a row makes when it expands.
 * CollectViews connects the action's events to handlers, and UpdateViews takes the content
 * templates from the model and then fires the event for the item's state. Binding an expanded item
 * and expanding it later therefore both build the content through setupExpandContent. A row
 * without the action component is bound but gets no content.
 */
#include "ui_toolkit/lists/rows/basic_rows.h"

#include "engine/templates/instantiate.h"
#include "ui_toolkit/lists/rows/row_actions.h"

#include <ranges>

namespace tidelark {

SimpleBaseModel::ViewHolderFactory BasicModel::GetNewModelViewHolder() const {
    return makeViewHolder<BasicVH>;
}

SimpleBaseModel::ViewHolderFactory ExpandableBaseModel::GetNewModelViewHolder() const {
    return makeViewHolder<BasicExpandableVH>;
}

BasicExpandableModel::BasicExpandableModel(float expandHeight, std::string templateName)
    : ExpandableBaseModel(std::move(templateName)) {
    // A member of the base class, so it cannot be set in this constructor's initialiser list.
    ExpandHeight = expandHeight;
}

void BasicExpandableVH::CollectViews() {
    SimpleBaseVH::CollectViews();
    if (!belGeneralExpandableItemAction) return;
    const auto listen = [this](Signal<>& event, void (BasicExpandableVH::*handler)()) {
        // Kept so that the connections last until onBeforeDestroy clears them.
        _listeners.emplace_back(event.connect(this, handler));
    };
    BelGeneralExpandableEvents& events = belGeneralExpandableItemAction->belGeneralExpandableEvents;
    listen(belGeneralExpandableItemAction->onAttemptingToStartExpandCollapse,
           &BasicExpandableVH::onAttemptingToStartExpandCollapse);
    listen(events.onStartExpanded, &BasicExpandableVH::onStartExpanded);
    listen(events.onStartCollapsed, &BasicExpandableVH::onStartCollapsed);
    listen(events.onStartExpand, &BasicExpandableVH::onStartExpandAnim);
    listen(events.onCompleteExpand, &BasicExpandableVH::onCompleteExpandAnim);
    listen(events.onStartCollapse, &BasicExpandableVH::onStartCollapseAnim);
    listen(events.onCompleteCollapse, &BasicExpandableVH::onCompleteCollapseAnim);
}

void BasicExpandableVH::onBeforeDestroy() {
    // Disconnected first, so that no event reaches these handlers while the base class tears the
    // row down.
    _listeners.clear();
    SimpleBaseVH::onBeforeDestroy();
}

void BasicExpandableVH::UpdateViews(const Ref<SimpleBaseModel>& model) {
    SimpleBaseVH::UpdateViews(model);
    const auto expandable = as<BasicExpandableModel>(model);
    if (!expandable) return logError("BasicExpandableModel: Failed to update view items.");
    // Clears what a reused row had before; the event fired below sets it again for an expanded
    // item.
    isCurrentlyExpanded = false;
    // Must come before the event, because onStartExpanded builds from this list at once.
    contentItems = expandable->contentItems;
    if (!belGeneralExpandableItemAction) return;
    const BelGeneralExpandableEvents& events = belGeneralExpandableItemAction->belGeneralExpandableEvents;
    (expandable->isExpanded ? events.onStartExpanded : events.onStartCollapsed)();
}

void BasicExpandableVH::onAttemptingToStartExpandCollapse() {
    // A row with nowhere to put content ignores the attempt. A non-empty expandContent also proves
    // that the action is there to be called.
    if (expandContent()) belGeneralExpandableItemAction->expandCollapseEvent();
}

// The row may last have shown an expanded item.
void BasicExpandableVH::onStartCollapsed() {
    isCurrentlyExpanded = false;
    clearExpandContent();
}

void BasicExpandableVH::onStartExpandAnim() {
    isCurrentlyExpanded = true;
    setupExpandContent();
}

void BasicExpandableVH::setupExpandContent() {
    if (!expandContent()) return;
    // Keeps a repeated expand from adding a second set: three items give three children, not six.
    clearExpandContent();
    for (const auto& item : contentItems) {
        // Overwritten on each pass, so it ends as the object of the last item, or stays empty when
        // there are no items.
        currentInstantiatedObject = instantiate(item->node(), expandContent());
        currentInstantiatedObject->show();
    }
}

void BasicExpandableVH::clearExpandContent() {
    if (!expandContent()) return;
    const auto children = expandContent()->children();
    // Destroys every child of the node, not just those made by setupExpandContent, so nothing
    // lasting can be kept under it.
    for (const auto& child : children | std::views::reverse) child->destroyNow();
    currentInstantiatedObject = nullptr;
}

Handle<Node> BasicExpandableVH::expandContent() const {
    return belGeneralExpandableItemAction ? belGeneralExpandableItemAction->expandContent : nullptr;
}

} // namespace tidelark
