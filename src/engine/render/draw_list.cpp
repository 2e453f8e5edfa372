#include "engine/render/draw_list.h"

#include "engine/async/error_reporting.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "platform/stable_sort.h"

#include <algorithm>

namespace tidelark {

namespace {

std::vector<DrawSource*>& drawnSources() {
    static thread_local std::vector<DrawSource*> sources;
    return sources;
}

bool isOpaque(const DrawItem& item) {
    return *item.queue <= RenderQueue::LastOpaque;
}

// Opaque items go from near to far, so that the depth test spares the shading of what they hide.
auto drawingOrder(const DrawItem& item) {
    return std::tuple(!isOpaque(item), item.sortingOrder, *item.queue, isOpaque(item) ? item.distance : -item.distance);
}

} // namespace

float View::pixelSizeAt(Vector3 point) const {
    return 2 * (isOrthographic() ? 1 : std::abs(depthOf(point))) / (projection[1][1] * pixelSize.y);
}

bool View::sees(const Bounds& bounds) const {
    const Matrix4 rows = glm::transpose(projection * worldToView);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vector4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            const float reach = glm::dot(glm::abs(Vector3(plane)), bounds.extents);
            if (glm::dot(plane, Vector4(bounds.center, 1)) < -reach) return false;
        }
    }
    return true;
}

bool DrawList::showsLayer(int layer) const {
    return _camera && _camera->cullingMask.contains(layer);
}

void DrawList::add(const DrawItem& item) {
    if (!item.mesh || item.part.indexCount == 0 || !item.material || !item.material->shader) return;
    DrawItem& added = _items.emplace_back(item);
    if (!added.queue) added.queue = item.material->renderQueue();
    if (std::isnan(added.distance)) added.distance = 0;
}

void DrawList::collect(const Camera* camera, const View& view) {
    _camera = camera;
    _view = view;
    _items.clear();
    // By index: a source may switch others on or off as it builds its meshes.
    for (std::size_t index = 0; index < drawnSources().size(); ++index)
        runGuarded([&] { drawnSources()[index]->submit(*this); });
    stableSort(_items, {}, drawingOrder);
    _opaqueCount = std::ranges::count_if(_items, isOpaque);
}

void DrawSource::setDrawn(bool drawn) {
    if (std::exchange(_drawn, drawn) == drawn) return;
    if (drawn) drawnSources().push_back(this);
    else std::erase(drawnSources(), this);
}

} // namespace tidelark
