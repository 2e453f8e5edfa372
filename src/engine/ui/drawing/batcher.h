// Gathers the meshes of one canvas into few draw calls. A mesh joins an earlier call of the same state when nothing
// drawn in between overlaps it, so pictures and texts that alternate down a list still take one call each.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/property_block.h"
#include "engine/ui/ui_mesh.h"

namespace tidelark {

/// In the canvas's space.
struct ClipState {
    Rect rect{-1e6f, -1e6f, 2e6f, 2e6f};
    /// The innermost clip that has round corners, uncut by the others.
    Rect roundedRect = rect;
    float radius = 0;
    /// The innermost clip whose edges fade, uncut by the others, and how far in: left, bottom, right and top.
    Rect fadeRect = rect;
    Vector4 fade{0};

    bool operator==(const ClipState&) const = default;
};

enum class StencilUse { Test, Enter, Leave };

struct PaintState {
    const Material* material = nullptr;
    ClipState clip;
    /// The number of masks that enclose what is drawn.
    int maskDepth = 0;
    StencilUse stencil = StencilUse::Test;

    bool operator==(const PaintState&) const = default;
};

class Batcher {
public:
    /// Keeps its memory from frame to frame.
    void begin();
    /// Drops a mesh that lies wholly outside `visible`.
    void add(const UiMesh& mesh, const Matrix4& toCanvas, Color tint, const PaintState& state, const Rect& visible);
    /// `pattern` gives what the calls share: transform, layer and order.
    void submit(const DrawItem& pattern, DrawList& list);

private:
    struct Batch {
        PaintState state;
        const Texture* texture = nullptr;
        std::vector<std::uint32_t> indices;
        Rect bounds;
        std::vector<Rect> pieces;
        PropertyBlock properties;

        bool overlaps(const Rect& area) const;
    };

    Batch& batchFor(const PaintState& state, const Texture* texture, const Rect& area);
    void uploadIfChanged();

    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    std::vector<UiVertex> _vertices, _uploadedVertices;
    std::vector<std::uint32_t> _indices, _uploadedIndices;
    Ref<Mesh> _mesh = makeRef<Mesh>();
};

} // namespace tidelark
