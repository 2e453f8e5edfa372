#include "engine/ui/pointer/hit_test.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphics/clip.h"
#include "engine/ui/pointer/handlers.h"
#include "engine/ui/pointer/touch_area.h"

#include <ranges>
#include <unordered_map>

namespace tidelark {
namespace {

struct DrawOrder {
    float cameraDepth = 0;
    int overlayIndex = -1;
    int sortingOrder = 0;
    int enabledIndex = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

struct Layer {
    const Canvas* canvas = nullptr;
    DrawOrder order;
};

/// Empty for a camera that is not drawn.
std::optional<DrawOrder> orderOf(const Handle<Camera>& camera) {
    if (!camera) return DrawOrder{INFINITY};
    if (!camera->isActiveAndEnabled()) return std::nullopt;
    if (camera->type == CameraType::Base) return DrawOrder{camera->depth};
    for (const auto& base : Camera::all())
        if (const auto found = std::ranges::find(base->overlays, camera); found != base->overlays.end())
            return DrawOrder{base->depth, int(found - base->overlays.begin())};
    return std::nullopt;
}

std::vector<const Canvas*> canvasesFrontFirst() {
    std::vector<Layer> layers;
    for (const auto& canvas : Canvas::all()) {
        auto order = canvas->sortsItself() && canvas->isShown() ? orderOf(canvas->viewCamera()) : std::nullopt;
        if (!order) continue;
        order->sortingOrder = canvas->sortingOrder;
        order->enabledIndex = int(layers.size());
        layers.push_back({canvas.get(), *order});
    }
    std::ranges::sort(layers, std::greater(), &Layer::order);
    std::vector<const Canvas*> canvases;
    canvases.reserve(layers.size());
    for (const Layer& layer : layers) canvases.push_back(layer.canvas);
    return canvases;
}

/// Each rectangle's way from the world into its own space, or none where it is flat; undoing each level above it anew
/// for every point is most of a hit test's work.
using ToLocal = std::unordered_map<const RectTransform*, std::optional<Matrix4>>;

struct HitSearch {
    std::size_t wanted = 0;
    ToLocal* toLocal = nullptr;
    Vector3 worldPoint{};
    std::vector<Handle<Node>> hits;

    std::optional<Vector2> localPoint(const RectTransform& rect) const {
        if (!toLocal) return rect.worldToLocal(worldPoint);
        const auto [entry, isNew] = toLocal->try_emplace(&rect);
        if (isNew && rect.worldToLocal(worldPoint)) entry->second = rect.node()->worldToLocal();
        return entry->second ? std::optional(Vector2(*entry->second * Vector4(worldPoint, 1))) : std::nullopt;
    }

    bool contains(const RectTransform& rect, const Rect& area) const {
        const auto point = localPoint(rect);
        return point && area.contains(*point);
    }

    bool isHit(const RectTransform& rect) const {
        if (const TouchArea* const area = ifEnabled(rect.parts.touchArea); area && area->stopsTouches())
            return contains(rect, area->reach.outset(rect.rect()));
        const Graphic* const graphic = ifEnabled(rect.parts.graphic);
        return graphic && graphic->touchable && contains(rect, rect.rect());
    }

    bool reachesChildren(const RectTransform& rect) const {
        if (const Clip* const clip = ifEnabled(rect.parts.clip)) return contains(rect, clip->area());
        return !ifEnabled(rect.parts.mask) || contains(rect, rect.rect());
    }

    void search(const RectTransform& rect, CanvasGroup::Effect group) {
        group = group.through(rect);
        if (reachesChildren(rect)) {
            for (const auto& child : rect.node()->childList() | std::views::reverse) {
                const RectTransform* const childRect = child->activeSelf() ? RectTransform::of(*child) : nullptr;
                if (childRect && !Canvas::cutsOff(*childRect) && hits.size() < wanted) search(*childRect, group);
            }
        }
        if (hits.size() < wanted && group.touchable && isHit(rect)) hits.push_back(rect.node());
    }
};

std::vector<Handle<Node>> findHits(const std::vector<const Canvas*>& canvases, Vector2 screenPoint, std::size_t wanted,
                                   ToLocal* toLocal = nullptr) {
    HitSearch search{wanted, toLocal};
    for (const Canvas* canvas : canvases) {
        const auto worldPoint = canvas->screenToWorld(screenPoint);
        if (!worldPoint || search.hits.size() == wanted) continue;
        search.worldPoint = *worldPoint;
        const Node* const above = canvas->node()->parentPointer();
        search.search(*canvas->rectTransform(), above ? CanvasGroup::Effect::on(*above) : CanvasGroup::Effect{});
    }
    return std::move(search.hits);
}

} // namespace

Handle<Node> hitTest(Vector2 screenPoint) {
    const auto hits = findHits(canvasesFrontFirst(), screenPoint, 1);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Handle<Node>> hitTestAll(Vector2 screenPoint) {
    return findHits(canvasesFrontFirst(), screenPoint, SIZE_MAX);
}

struct HitTester::Memory {
    ToLocal toLocal;
};

HitTester::HitTester() : _canvases(canvasesFrontFirst()), _memory(std::make_unique<Memory>()) {}

HitTester::~HitTester() = default;

Handle<Node> HitTester::at(Vector2 screenPoint) const {
    const auto hits = findHits(_canvases, screenPoint, 1, &_memory->toLocal);
    return hits.empty() ? nullptr : hits.front();
}

Handle<Node> pressTargetOf(const Handle<Node>& hit) {
    return nearestWith<PressHandler>(hit, [](PressHandler& handler) { return handler.acceptsPresses(); });
}

} // namespace tidelark
