// Shows the children of its content one at a time, each on a page as large as the viewport, and comes to rest on a
// page.
#pragma once

#include "engine/ui/controls/scroller.h"

namespace tidelark {

class PageView : public Scroller {
public:
    PageView() { direction = Axis::Horizontal; }

    /// The first child, unless another is named; one is made when there is none.
    Handle<RectTransform> content;
    /// Its children are the dots: the toggle of the current page is kept on. May be empty.
    Handle<Node> pagination;
    float turnSeconds = 0.3f;
    Event<int> onPageChanged;

    /// The active children of the content.
    int pageCount() const;
    int currentPage() const { return _page; }
    void goToPage(int page);
    void jumpToPage(int page);
    void nextPage() { goToPage(_page + 1); }
    void previousPage() { goToPage(_page - 1); }

    void addPage(const Handle<Node>& page);
    // These hand the pages back without a parent; the caller destroys them.
    void removePage(const Handle<Node>& page);
    std::vector<Handle<Node>> removeAllPages();

    double contentLength() const override { return double(viewLength()) * pageCount(); }

    void onCreate() override;
    void onUpdate() override;

protected:
    void moveContent() override;

private:
    void findContent();
    void placePages() const;
    void setPage(int page);
    void settle();
    double pageOffset() const { return double(viewLength()) * _page; }

    int _page = 0;
};

} // namespace tidelark
