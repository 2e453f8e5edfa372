#include "ui_toolkit/fitting/list_length_fitter.h"

#include "engine/describe/describe.h"
#include "engine/ui/list/recycling_list.h"

namespace tidelark {

DESCRIBE(ListLengthFitter, LayoutGroup) {
    FIELD(maxLength);
}

float ListLengthFitter::fittedLength() const {
    const auto list = getComponent<RecyclingList>();
    if (!list) return 0;
    const auto length = float(list->contentLength());
    return maxLength > 0 ? std::min(length, maxLength) : length;
}

LayoutSize ListLengthFitter::measureChildren(Axis axis) {
    const auto list = getComponent<RecyclingList>();
    if (!list || axis != list->direction) return {};
    return LayoutSize::exactly(fittedLength());
}

void ListLengthFitter::onLateUpdate() {
    const auto list = getComponent<RecyclingList>();
    if (!list) return;
    // Rows come, go and are measured at any time; layout hears of it before the frame is drawn.
    if (const float length = fittedLength(); length != _lastLength) {
        _lastLength = length;
        markLayoutDirty();
    }
    // The list fills a longer view with rows only when it is asked to.
    if (const float view = list->viewLength(); view != _lastView) {
        _lastView = view;
        list->scheduleMeasuring();
    }
}

} // namespace tidelark
