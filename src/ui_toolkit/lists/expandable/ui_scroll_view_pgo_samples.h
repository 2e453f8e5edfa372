// Two components that fill a UIScrollViewPGO without a screen: to try a row template, and as a pattern to copy.
#pragma once

#include "ui_toolkit/lists/expandable/ui_scroll_view_pgo.h"

namespace tidelark {

class UIScrollViewPGOTester : public Component {
public:
    struct TesterEntry {
        Handle<RectTransform> Template;
        int InstantiationCount = 0;
        float CollapsedSize = 0;
        float ExpandedSize = 0;
    };

    void onCreate() override;
    void onStart() override;

private:
    DESCRIBED;

    void fillList();

    std::vector<TesterEntry> _entries;
    Handle<UIScrollViewPGO> _scrollView;
};

class ExpandCollapseScrollViewReferenceController : public Component {
public:
    void onStart() override;

private:
    DESCRIBED;

    Handle<UIScrollViewPGO> _scrollViewReference;
    Handle<RectTransform> _staticTemplate, _expandableTemplate;
};

} // namespace tidelark
