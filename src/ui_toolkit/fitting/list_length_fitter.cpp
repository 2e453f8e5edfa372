#include "ui_toolkit/fitting/list_length_fitter.h"

#include "engine/describe/describe.h"
#include "engine/render/screen.h"
#include "engine/ui/list/recycling_list.h"

namespace tidelark {

DESCRIBE(ListLengthFitter, LayoutGroup) {
    FIELDS(maxLength, screenReserve);
}

float ListLengthFitter::fittedLength() const {
    const auto list = getComponent<RecyclingList>();
    if (!list) return 0;
    float length = float(list->contentLength());
    if (maxLength > 0) length = std::min(length, maxLength);
    if (screenReserve > 0) {
        const float screen = along(Vector2(Screen::size()), list->direction) / Screen::designScale();
        length = std::min(length, std::max(screen - screenReserve, 0.0f));
    }
    return length;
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
