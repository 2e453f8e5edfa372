/*
 * Turns the meshes of a canvas into draw items that share one vertex and one index buffer. A frame
 * runs `begin`, then `add` for each mesh in drawing order, then `submit`. `add` moves vertices
 * into canvas space at once but collects indices per batch, so a mesh can join an earlier batch;
 * `submit` then strings the index lists together. The mesh is uploaded only if its data differs
 * from the last upload.
 */
#include "engine/ui/drawing/batcher.h"

#include <algorithm>

namespace tidelark {
namespace {

Vector4 corners(const Rect& rect) {
    return {rect.min(), rect.max()};
}

void describeClip(const ClipState& clip, PropertyBlock& properties) {
    static const ShaderProperty rect("_ClipRect"), roundedRect("_RoundedRect"), radius("_RoundedRadius"),
        fadeRect("_FadeRect"), fade("_FadeWidths");
    properties.setVector(rect, corners(clip.rect));
    properties.setVector(roundedRect, corners(clip.roundedRect));
    properties.setFloat(radius, clip.radius);
    properties.setVector(fadeRect, corners(clip.fadeRect));
    properties.setVector(fade, clip.fade);
}

// Masks count in the stencil buffer. An outermost mask has depth 0: Enter raises pixels from 0 to
// 1, its content at depth 1 draws where the buffer holds 1, and Leave lowers 1 to 0 again. A
// nested mask does the same from 1 to 2, so it only marks pixels inside its parent.
std::optional<StencilState> stencilFor(const PaintState& state) {
    switch (state.stencil) {
    case StencilUse::Enter: return StencilState{state.maskDepth, Comparison::Equal, StencilAction::Increment};
    case StencilUse::Leave: return StencilState{state.maskDepth + 1, Comparison::Equal, StencilAction::Decrement};
    case StencilUse::Test: break;
    }
    return state.maskDepth > 0 ? std::optional(StencilState{state.maskDepth, Comparison::Equal}) : std::nullopt;
}

template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return std::ranges::equal(std::as_bytes(std::span(a)), std::as_bytes(std::span(b)));
}

} // namespace

bool Batcher::Batch::overlaps(const Rect& area) const {
    // The bounds are a cheap first test. They also cover gaps between the pieces, so a hit there
    // has to be confirmed piece by piece.
    return bounds.overlaps(area) &&
           std::ranges::any_of(pieces, [&](const Rect& piece) { return piece.overlaps(area); });
}

void Batcher::begin() {
    // Only the count is reset; the batches stay, so that their vectors can be reused.
    _batchCount = 0;
    _vertices.clear();
}

void Batcher::add(const UiMesh& mesh, const Matrix4& toCanvas, Color tint, const PaintState& state,
                  const Rect& visible) {
    const auto first = std::uint32_t(_vertices.size());
    Vector2 low(INFINITY), high(-INFINITY);
    for (UiVertex vertex : mesh.vertices) {
        vertex.position = toCanvas * Vector4(vertex.position, 1);
        if (tint != Color::white) vertex.color = Color(vertex.color) * tint;
        low = glm::min(low, Vector2(vertex.position));
        high = glm::max(high, Vector2(vertex.position));
        _vertices.push_back(vertex);
    }
    // Only the part inside the clip counts, so what is cut away neither keeps a mesh alive nor
    // blocks later ones from joining.
    const Rect area = Rect::fromMinMax(low, high).intersection(state.clip.rect);
    // Takes back the vertices just written. An empty mesh is caught first, as its low and high are
    // still infinite.
    if (mesh.vertices.empty() || !area.overlaps(visible)) return _vertices.resize(first);

    for (std::size_t part = 0; part < mesh.parts().size(); ++part) {
        if (mesh.indicesOf(part).empty()) continue;
        Batch& batch = batchFor(state, mesh.parts()[part].texture.get(), area);
        // A batch without pieces is new or reused, and its bounds may be left from an earlier
        // frame.
        batch.bounds = batch.pieces.empty() ? area : batch.bounds.united(area);
        batch.pieces.push_back(area);
        // Indices count from the mesh's own first vertex: with 40 vertices already stored, index 2
        // becomes 42.
        for (const std::uint32_t index : mesh.indicesOf(part)) batch.indices.push_back(first + index);
    }
}

// Searches from the newest batch back and stops at one that overlaps the area, as joining anything
// older would draw the mesh beneath it. The match is tested before the overlap, since a mesh added
// to the end of a batch is still drawn over its earlier pieces. The reference holds only until the
// next call, which may grow `_batches`.
Batcher::Batch& Batcher::batchFor(const PaintState& state, const Texture* texture, const Rect& area) {
    for (std::size_t index = _batchCount; index-- > 0;) {
        Batch& batch = _batches[index];
        if (batch.texture == texture && batch.state == state) return batch;
        if (batch.overlaps(area)) break;
    }
    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.state = state;
    batch.texture = texture;
    batch.indices.clear();
    batch.pieces.clear();
    return batch;
}

void Batcher::submit(const DrawItem& pattern, DrawList& list) {
    _indices.clear();
    for (Batch& batch : std::span(_batches).first(_batchCount)) {
        describeClip(batch.state.clip, batch.properties);
        DrawItem item = pattern;
        item.mesh = _mesh.get();
        // Has to be read before this batch's indices are appended below: after batches of 6 and 12
        // indices, the third starts at 18.
        item.part = {std::uint32_t(_indices.size()), std::uint32_t(batch.indices.size())};
        item.material = batch.state.material;
        item.texture = batch.texture;
        item.properties = &batch.properties;
        item.queue = RenderQueue::Transparent;
        item.stencil = stencilFor(batch.state);
        // Entering and leaving a mask change the stencil only.
        item.writeColor = batch.state.stencil == StencilUse::Test;
        list.add(item);
        _indices.insert(_indices.end(), batch.indices.begin(), batch.indices.end());
    }
    uploadIfChanged();
}

void Batcher::uploadIfChanged() {
    if (_indices == _uploadedIndices && sameBytes(_vertices, _uploadedVertices)) return;
    _mesh->setTriangles(_vertices, _indices);
    // Swapping keeps both allocations. The working vectors then hold old data, which `begin` and
    // `submit` clear before use.
    std::swap(_vertices, _uploadedVertices);
    std::swap(_indices, _uploadedIndices);
}

} // namespace tidelark
