/*
 * Finds the nodes under a screen point by walking each canvas's tree from front to back. Canvases
 * are first gathered and sorted by draw order, then the point is turned into world space for each
 * canvas and carried down its rectangles, children before their parent. The free functions do all
 * of this anew at every call and read the live scene. `HitTester` sorts the canvases once and
 * keeps a flattened tree for each, filled in as points reach it, so it holds raw pointers and the
 * scene must stay unchanged while it is in use.
 */
#include "engine/ui/pointer/hit_test.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphics/clip.h"
#include "engine/ui/pointer/handlers.h"
#include "engine/ui/pointer/touch_area.h"

#include <ranges>

namespace tidelark {
namespace {

// Compared member by member in the order of declaration, so that order is the rule: moving a
// member changes which canvas is in front. A greater value is nearer to the viewer. The -1 puts a
// base camera's own canvases behind those of its overlays, which count from 0.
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
    // Without a camera the canvas lies over everything, so it gets a depth that no finite camera
    // depth can beat.
    if (!camera) return DrawOrder{INFINITY};
    if (!camera->isActiveAndEnabled()) return std::nullopt;
    if (camera->type == CameraType::Base) return DrawOrder{camera->depth};
    // An overlay camera takes the depth of the base that stacks it, and its place in that stack.
    // With a base of depth 1 and two overlays, the orders begin (1, -1), (1, 0) and (1, 1), so the
    // second overlay is searched first.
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
        // Breaks ties: of two canvases that are otherwise equal, the later one in `Canvas::all()`
        // is in front. As no two share an index, the result does not depend on the sort being
        // stable.
        order->enabledIndex = int(layers.size());
        layers.push_back({canvas.get(), *order});
    }
    std::ranges::sort(layers, std::greater(), &Layer::order);
    std::vector<const Canvas*> canvases;
    canvases.reserve(layers.size());
    for (const Layer& layer : layers) canvases.push_back(layer.canvas);
    return canvases;
}

/// The area of `rect` that takes a touch, in its own space, or none.
std::optional<Rect> touchedArea(const RectTransform& rect) {
    // An enabled touch area that stops touches decides alone, even beside a touchable graphic. One
    // that lets them through leaves the choice to the graphic.
    if (const TouchArea* const area = ifEnabled(rect.parts.touchArea); area && area->stopsTouches())
        return area->reach.outset(rect.rect());
    const Graphic* const graphic = ifEnabled(rect.parts.graphic);
    if (graphic && graphic->touchable) return rect.rect();
    return std::nullopt;
}

/// The area outside which its children cannot be touched, or none where they reach anywhere.
std::optional<Rect> childrensArea(const RectTransform& rect) {
    if (const Clip* const clip = ifEnabled(rect.parts.clip)) return clip->area();
    if (ifEnabled(rect.parts.mask)) return rect.rect();
    return std::nullopt;
}

/// A child that the search of its parent's canvas goes into.
const RectTransform* searchedChild(const Node& child) {
    // Null also ends the search of everything below the child: an inactive node, one without a
    // rectangle, or one that `Canvas::cutsOff` excludes.
    const RectTransform* const rect = child.activeSelf() ? RectTransform::of(child) : nullptr;
    return rect && !Canvas::cutsOff(*rect) ? rect : nullptr;
}

// The search starts at the canvas's own rectangle, so what the groups above it impose has to be
// handed in from here.
CanvasGroup::Effect effectAbove(const Canvas& canvas) {
    const Node* const above = canvas.node()->parentPointer();
    return above ? CanvasGroup::Effect::on(*above) : CanvasGroup::Effect{};
}

struct HitSearch {
    std::size_t wanted = 0;
    Vector3 worldPoint{};
    std::vector<Handle<Node>> hits;

    // The point is converted only when there is an area to test. A flat rectangle has no local
    // point and so contains nothing.
    bool contains(const RectTransform& rect, const std::optional<Rect>& area) const {
        const auto point = area ? rect.worldToLocal(worldPoint) : std::nullopt;
        return point && area->contains(*point);
    }

    // Depth first, children before the node and the last child first, because later ones are drawn
    // over earlier ones and over their parent. A child may be hit outside its parent's rectangle
    // unless a clip or mask bounds it. An untouchable group keeps the node itself out of the hits,
    // but its children are still visited with the effect passed down to them.
    void search(const RectTransform& rect, CanvasGroup::Effect group) {
        group = group.through(rect);
        if (const auto area = childrensArea(rect); !area || contains(rect, area)) {
            for (const auto& child : rect.node()->childList() | std::views::reverse) {
                const RectTransform* const childRect = searchedChild(*child);
                if (childRect && hits.size() < wanted) search(*childRect, group);
            }
        }
        if (hits.size() < wanted && group.touchable && contains(rect, touchedArea(rect))) hits.push_back(rect.node());
    }
};

std::vector<Handle<Node>> findHits(const std::vector<const Canvas*>& canvases, Vector2 screenPoint,
                                   std::size_t wanted) {
    HitSearch search{wanted};
    for (const Canvas* canvas : canvases) {
        const auto worldPoint = canvas->screenToWorld(screenPoint);
        // A canvas that cannot map the point is passed over, and the ones behind it still get
        // their turn.
        if (!worldPoint || search.hits.size() == wanted) continue;
        search.worldPoint = *worldPoint;
        search.search(*canvas->rectTransform(), effectAbove(*canvas));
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

/// A canvas's tree laid out once, in the order of the search, with what each rectangle needs worked out at its first
/// point and kept for the next: walking the nodes and undoing each level above them anew for every point is most of a
/// hit test's work.
struct HitTester::Memory {
    // Entries lie in preorder, so a node's descendants follow it directly and `end` is where its
    // next sibling starts. For a root with children A and B, where A has a child A1, the order is
    // root, B, A, A1 and the ends are 4, 2, 4, 4.
    struct Entry {
        const RectTransform* rect = nullptr;
        /// Past its last descendant.
        std::uint32_t end = 0;
        bool touchable = true;
        bool known = false;
        /// From the world into its own space; none where it is flat.
        std::optional<Matrix4> toLocal;
        std::optional<Rect> touched;
        std::optional<Rect> childrens;
    };
    struct Layer {
        const Canvas* canvas = nullptr;
        std::vector<Entry> entries;
    };

    std::vector<Layer> layers;
    Vector3 worldPoint{};

    static void lay(std::vector<Entry>& entries, const RectTransform& rect, CanvasGroup::Effect group) {
        group = group.through(rect);
        // Kept as an index because the recursion appends to the vector and may move its entries,
        // which would leave a reference dangling.
        const std::size_t index = entries.size();
        entries.push_back({.rect = &rect, .touchable = group.touchable});
        for (const auto& child : rect.node()->childList() | std::views::reverse)
            if (const RectTransform* const childRect = searchedChild(*child)) lay(entries, *childRect, group);
        entries[index].end = std::uint32_t(entries.size());
    }

    // Fills in an entry when the search first gets to it and returns it as it is afterwards.
    // Nothing stored depends on the point, which is why it holds for later ones.
    Entry& known(Entry& entry) const {
        if (std::exchange(entry.known, true)) return entry;
        entry.childrens = childrensArea(*entry.rect);
        if (entry.touchable) entry.touched = touchedArea(*entry.rect);
        // Whether `worldToLocal` gives a result depends on the transform alone, so the current
        // point serves as a test for flatness before the matrix is kept.
        if (entry.rect->worldToLocal(worldPoint)) entry.toLocal = entry.rect->node()->worldToLocal();
        return entry;
    }

    bool contains(const Entry& entry, const std::optional<Rect>& area) const {
        return area && entry.toLocal && area->contains(Vector2(*entry.toLocal * Vector4(worldPoint, 1)));
    }

    // Gives the same first hit as `HitSearch`, but skips from sibling to sibling through `end`. In
    // the example above, the root goes from entry 1 to 2, then to 4, its own end, and stops. The
    // vector must not grow meanwhile, since `entry` refers into it.
    const RectTransform* search(std::vector<Entry>& entries, std::uint32_t index) const {
        Entry& entry = known(entries[index]);
        if (!entry.childrens || contains(entry, entry.childrens))
            for (std::uint32_t child = index + 1; child < entry.end; child = entries[child].end)
                if (const RectTransform* const hit = search(entries, child)) return hit;
        return entry.touchable && contains(entry, entry.touched) ? entry.rect : nullptr;
    }
};

HitTester::HitTester() : _memory(std::make_unique<Memory>()) {
    for (const Canvas* canvas : canvasesFrontFirst()) _memory->layers.push_back({canvas});
}

// Defined here, where `Memory` is complete, as `unique_ptr` needs that to delete it.
HitTester::~HitTester() = default;

// Although const, it writes to the shared memory, so two threads must not ask the same tester at
// once. A canvas is laid out when a point first gets as far as it; `lay` adds at least the root,
// so an empty list means that this has not happened yet.
Handle<Node> HitTester::at(Vector2 screenPoint) const {
    for (Memory::Layer& layer : _memory->layers) {
        const auto worldPoint = layer.canvas->screenToWorld(screenPoint);
        if (!worldPoint) continue;
        _memory->worldPoint = *worldPoint;
        if (layer.entries.empty())
            Memory::lay(layer.entries, *layer.canvas->rectTransform(), effectAbove(*layer.canvas));
        if (const RectTransform* const hit = _memory->search(layer.entries, 0)) return hit->node();
    }
    return nullptr;
}

Handle<Node> pressTargetOf(const Handle<Node>& hit) {
    return nearestWith<PressHandler>(hit, [](PressHandler& handler) { return handler.acceptsPresses(); });
}

} // namespace tidelark
