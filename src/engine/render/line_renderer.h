// A line through points in the world, drawn as a ribbon that faces the camera and has smooth edges.
#pragma once

#include "engine/render/renderer.h"

namespace tidelark {

class LineRenderer : public Renderer {
public:
    void setPositions(std::span<const Vector3> points) { positions.assign(points.begin(), points.end()); }
    Bounds bounds() const override;

    std::vector<Vector3> positions;
    /// In world units.
    float width = 0.02f;
    /// However far away it is, the line stays this many pixels wide.
    float minimumPixels = 1;
    Color color = Color::white;

private:
    void submit(DrawList& list) override;
    void buildRibbon(const View& view);

    Mesh _ribbon;
};

} // namespace tidelark
