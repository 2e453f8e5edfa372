#include "engine/ui/list/list_snapper.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(ListSnapper, Component) {
    FIELD_AS(snapPoint.viewportPoint, "viewportPoint");
    FIELD_AS(snapPoint.itemPoint, "itemPoint");
    FIELD(snapSeconds);
}

namespace {

/// A throw at least this fast goes on to the next item, however short it was.
constexpr float flickSpeed = 400;
/// A throw aims at where its speed would carry the list in this time.
constexpr float throwSeconds = 0.08f;

} // namespace

int ListSnapper::nearestItem() const {
    return _list ? _list->nearestItem(snapPoint, _list->offset()) : -1;
}

void ListSnapper::onCreate() {
    _list = getComponent<RecyclingList>();
    if (_list) _list->onReleased.connect(this, &ListSnapper::followThrow);
}

void ListSnapper::onEnable() {
    if (_list) _list->endsReach = snapPoint;
}

void ListSnapper::onUpdate() {
    const int item = nearestItem();
    if (item < 0 || _list->isHeld() || _list->isGliding()) return;
    if (std::abs(_list->offsetFor(item, snapPoint) - _list->offset()) > 0.5)
        _list->glideToItem(item, snapSeconds, snapPoint).done();
}

void ListSnapper::followThrow() {
    const float speed = _list->velocity();
    int item = _list->nearestItem(snapPoint, _list->offset() + speed * throwSeconds);
    if (item < 0 || !enabled()) return;
    const bool liesBehind = (_list->offsetFor(item, snapPoint) - _list->offset()) * speed <= 0;
    if (liesBehind && std::abs(speed) > flickSpeed) item += speed > 0 ? 1 : -1;
    _list->glideToItem(item, snapSeconds, snapPoint).done();
}

} // namespace tidelark
