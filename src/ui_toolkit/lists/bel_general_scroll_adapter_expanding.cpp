// Opening and closing the rows of a BelGeneralScrollAdapter.
#include "engine/async/waits.h"
#include "engine/math/scalar.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/lists/rows/basic_rows.h"
#include "ui_toolkit/lists/rows/row_actions.h"

namespace tidelark {

float BelGeneralScrollAdapter::collapsedHeight(const ExpandableBaseModel& model) const {
    // The model names its row template, and that template's own height is the closed height.
    return GetTemplateReference(model.template_)->height();
}

float BelGeneralScrollAdapter::GetModelExpandedHeight(const ExpandableBaseModel& model) const {
    // `ExpandHeight` is what opening adds, not the full height: a template of 80 with an
    // `ExpandHeight` of 120 opens to 200.
    return model.ExpandHeight + collapsedHeight(model);
}

float BelGeneralScrollAdapter::GetModelCurrentSize(const ExpandableBaseModel& model) const {
    // With 80 closed and 200 open, an amount of 0.25 gives 110. The clamp keeps an amount outside
    // 0 to 1 from taking the row past either height.
    return std::lerp(collapsedHeight(model), GetModelExpandedHeight(model), clamp01(model.expandedAmount));
}

void BelGeneralScrollAdapter::ResizeViewsHolderIfVisible(int itemIndex, const ExpandableBaseModel& model) {
    dropVelocity();
    setItemSize(itemIndex, GetModelCurrentSize(model), parameters.fixedEdge());
}

// The amount is kept on the model, and the size is worked out from it. An index without an item is
// ignored, so callers may pass the -1 that stands for no open item.
void BelGeneralScrollAdapter::setExpandedAmount(int index, float amount) {
    const auto model = data.hasIndex(index) ? as<ExpandableBaseModel>(data[index]) : nullptr;
    if (!model) return;
    model->expandedAmount = amount;
    ResizeViewsHolderIfVisible(index, *model);
}

void BelGeneralScrollAdapter::OnExpandCollapseButtonClicked(const Ref<SimpleBaseVH>& viewsHolder) {
    // A tap during an animation freezes that row at the height it has reached. `forceDone` has to
    // come before the call below it, which settles `indexOfCurrentlyExpandedItem` for finished
    // animations.
    if (const auto interrupted = std::exchange(expandCollapseAnimation, nullptr)) {
        activeRoutine.stop();
        setExpandedAmount(interrupted->itemIndex(), interrupted->amount());
        interrupted->forceDone();
        ManageCollapseOfPreviouslyExpandedItem(*interrupted);
    }

    // The new animation starts from the amount the model has now. A row at 1 closes, while one
    // that was stopped at 0.4 goes on to 1.
    const int index = viewsHolder->itemIndex;
    const auto model = data.hasIndex(index) ? as<ExpandableBaseModel>(data[index]) : nullptr;
    if (!model) return;
    const auto animation = makeRef<ExpandAnimation>(parameters.useUnscaledTime ? ExpandAnimation::Clock::Real
                                                                               : ExpandAnimation::Clock::Game,
                                                    viewsHolder->belGeneralExpandableItemAction->expandDuration, index,
                                                    model->expandedAmount, model->expandedAmount >= 1 ? 0 : 1);
    // Another row's routine goes on, to report how this one pushes it shut.
    if (index == indexOfCurrentlyExpandedItem) activeRoutine.stop();
    // An earlier routine of the same open row has been stopped by now. It would be waiting for the
    // row to shrink, and would report this collapse a second time.
    activeRoutine = InvokeAnimationEvent(viewsHolder, model, animation);
    expandCollapseAnimation = animation;
}

void BelGeneralScrollAdapter::AdvanceExpandCollapseAnimation() {
    // Resizing can lead to code that replaces or clears the field, so the step works on its own
    // reference, and at the end it clears the field if that still holds the same animation.
    const Ref<ExpandAnimation> animation = expandCollapseAnimation;
    if (!data.hasIndex(animation->itemIndex())) return;
    setExpandedAmount(animation->itemIndex(), animation->amount());
    ManageCollapseOfPreviouslyExpandedItem(*animation);
    if (animation->isDone() && animation == expandCollapseAnimation) expandCollapseAnimation = nullptr;
}

// While one row opens, the row that was open gets the inverse amount and shuts in step with it.
// The index moves on after that resize; moved earlier, the last step would be applied to the row
// that has just opened.
void BelGeneralScrollAdapter::ManageCollapseOfPreviouslyExpandedItem(const ExpandAnimation& animation) {
    const bool isOwnItem = animation.itemIndex() == indexOfCurrentlyExpandedItem;
    if (animation.isExpanding() && !isOwnItem)
        setExpandedAmount(indexOfCurrentlyExpandedItem, animation.inverseAmount());
    if (!animation.isDone()) return;
    if (animation.isExpanding()) indexOfCurrentlyExpandedItem = animation.itemIndex();
    else if (isOwnItem) indexOfCurrentlyExpandedItem = -1;
}

// Raises the events of one row over several frames. The references are taken by value so that row,
// model and animation outlive the call. For an opening row the routine stays on after completion,
// until the row is shut again.
Routine BelGeneralScrollAdapter::InvokeAnimationEvent(Ref<SimpleBaseVH> row, Ref<ExpandableBaseModel> model,
                                                      Ref<ExpandAnimation> animation) {
    const auto action = row->belGeneralExpandableItemAction;
    const auto events = [&]() -> const BelGeneralExpandableEvents& { return action->belGeneralExpandableEvents; };
    // Both tests read the row's real height, so they also notice a collapse that another row's
    // animation causes.
    const auto isOpen = [&] { return row->root->height() >= GetModelExpandedHeight(*model); };
    const auto isShut = [&] { return row->root->height() <= GetModelDefaultSize(model->template_); };

    const bool expands = animation->isExpanding();
    if (is<BasicExpandableModel>(model)) model->isExpanded = expands;
    (expands ? events().onStartExpand : events().onStartCollapse)();
    while (!animation->isDone() || !(isOpen() || isShut())) co_await nextFrame();

    if (expands) {
        events().onCompleteExpand();
        if (action->scrollToAfterExpand) ScrollTo(animation->itemIndex()).done();
        while (isOpen()) co_await nextFrame();
        // With an open height of 200, the first frame below 200 counts as the start of the
        // collapse, whoever shrinks the row.
        events().onStartCollapse();
        while (!isShut()) co_await nextFrame();
    }
    events().onCompleteCollapse();
}

} // namespace tidelark
