/*
 * Fills a UIScrollViewPGO with sample models. The tester turns each sound entry into a number of
 * equal models with that entry's template and sizes, while the reference controller adds three
 * expandable ones. Both initialise the list first and then hand over the items in one ResetItems
 * call. Each sample model is paired with a SampleViewHolder made for its own type, so a row is
 * reused only for items of that model.
 */
#include "ui_toolkit/lists/expandable/ui_scroll_view_pgo_samples.h"

#include "engine/describe/describe.h"
#include "engine/math/scalar.h"
#include "platform/log.h"

namespace tidelark {

DESCRIBE(UIScrollViewPGOTester::TesterEntry) {
    FIELDS(Template, InstantiationCount, CollapsedSize, ExpandedSize);
}

DESCRIBE(UIScrollViewPGOTester, Component) {
    FIELD(_entries);
}

DESCRIBE(ExpandCollapseScrollViewReferenceController, Component) {
    FIELDS(_scrollViewReference, _staticTemplate, _expandableTemplate);
}

namespace {

// A moving state gives 0, which collectSizes passes over. With 256 and 512, Collapsed gives 256,
// Expanded gives 512 and Expanding gives 0.
float sizeIn(ExpandingStateEnum state, float collapsed, float expanded) {
    return state == ExpandingStateEnum::Expanded ? expanded : state == ExpandingStateEnum::Collapsed ? collapsed : 0;
}

// A row for one Model type, which must have a static name for the error text.
template <class Model>
class SampleViewHolder : public BelScrollViewItemViewHolderPGO {
public:
    // The base test accepts only BelScrollViewBaseModelPGO itself, so without this override a
    // sample row would not be reused for its own model.
    bool CanPresentModelType(std::type_index type) const override { return type == typeid(Model); }

    void UpdateViews(const Ref<BelScrollViewBaseModelPGO>& model) override {
        // Needs only the state kept in the base model, so the tween is placed even for an item of
        // the wrong type, which is then logged.
        BelScrollViewItemViewHolderPGO::UpdateViews(model);
        if (!is<Model>(model)) logError("{}: Failed to update view items.", Model::name);
    }
};

class TesterListViewModel : public BelScrollViewBaseModelPGO {
public:
    using TesterListViewHolder = SampleViewHolder<TesterListViewModel>;
    static constexpr std::string_view name = "TesterListViewModel";

    explicit TesterListViewModel(const UIScrollViewPGOTester::TesterEntry& entry)
        : BelScrollViewBaseModelPGO(entry.Template),
          _collapsedSize(entry.CollapsedSize),
          _expandedSize(entry.ExpandedSize) {}

    float GetSize() const override { return sizeIn(ExpandingState, _collapsedSize, _expandedSize); }
    ViewHolderFactory GetNewModelViewHolder() const override { return makeViewHolder<TesterListViewHolder>; }

private:
    // Copied from the entry, so a later change to the entry does not reach models already made.
    float _collapsedSize, _expandedSize;
};

class ScrollViewEntryStaticExampleViewModel : public BelScrollViewBaseModelPGO {
public:
    using ScrollViewEntryStaticExampleViewHolder = SampleViewHolder<ScrollViewEntryStaticExampleViewModel>;
    using BelScrollViewBaseModelPGO::BelScrollViewBaseModelPGO;
    static constexpr std::string_view name = "ScrollViewEntryStaticExampleViewModel";

    // The same in every state, so collectSizes sets it even while the item is moving.
    float GetSize() const override { return 128; }
    ViewHolderFactory GetNewModelViewHolder() const override {
        return makeViewHolder<ScrollViewEntryStaticExampleViewHolder>;
    }
};

class ScrollViewEntryExpandableExampleViewModel : public BelScrollViewBaseModelPGO {
public:
    using ScrollViewEntryExpandableExampleViewHolder = SampleViewHolder<ScrollViewEntryExpandableExampleViewModel>;
    using BelScrollViewBaseModelPGO::BelScrollViewBaseModelPGO;
    static constexpr std::string_view name = "ScrollViewEntryExpandableExampleViewModel";

    float GetSize() const override { return sizeIn(ExpandingState, 256, 512); }
    ViewHolderFactory GetNewModelViewHolder() const override {
        return makeViewHolder<ScrollViewEntryExpandableExampleViewHolder>;
    }
};

/// Empty for a sound entry.
std::string_view faultOf(const UIScrollViewPGOTester::TesterEntry& entry) {
    // The tests stop at the first fault: an entry with no template and a count of 0 is reported
    // only for its template.
    if (!entry.Template) return "There is a TesterEntry with no template defined. Fix this or remove the entry.";
    if (entry.InstantiationCount < 1)
        return "There is a TesterEntry with an instantiation count not grater then 0, you may want to fix this.";
    // A size of 0 from GetSize means the list's default, so it could not take effect as a real
    // height.
    if (approximately(entry.CollapsedSize, 0))
        return "There is a TesterEntry with a collapsed size of 0, was this intended?";
    if (approximately(entry.ExpandedSize, 0))
        return "There is a TesterEntry with a expanded size of 0, was this intended?";
    return {};
}

} // namespace

void UIScrollViewPGOTester::onCreate() {
    // Looked up once at creation; when it is missing the error is logged here and onStart does
    // nothing.
    _scrollView = getComponent<UIScrollViewPGO>();
    if (!_scrollView) logError("Please place UIScrollViewPGOTester on the same object as a UIScrollViewPGO ");
}

void UIScrollViewPGOTester::onStart() {
    if (!_scrollView) return;
    _scrollView->Init();
    fillList();
}

void UIScrollViewPGOTester::fillList() {
    // With no entries at all the list's data is left untouched, whereas entries that are all
    // faulty still lead to a reset with no items.
    if (_entries.empty()) return;
    std::vector<Ref<BelScrollViewBaseModelPGO>> models;
    for (const TesterEntry& entry : _entries) {
        if (const std::string_view fault = faultOf(entry); !fault.empty()) {
            logWarning("{}", fault);
            continue;
        }
        // Every copy is a model of its own, since the expanding state lives in the model. Sound
        // entries with counts of 2 and 3 give five items.
        for (int copy = 0; copy < entry.InstantiationCount; ++copy)
            models.push_back(makeRef<TesterListViewModel>(entry));
    }
    _scrollView->Data.ResetItems(models);
}

void ExpandCollapseScrollViewReferenceController::onStart() {
    _scrollViewReference->Init();
    // Makes a new model on each call, so the three rows open and close independently.
    const auto sample = [this] { return makeRef<ScrollViewEntryExpandableExampleViewModel>(_expandableTemplate); };
    _scrollViewReference->Data.ResetItems({sample(), sample(), sample()});
}

} // namespace tidelark
