// Names the renderer of a location's water surface.
#pragma once

#include "engine/render/model/mesh_renderer.h"

namespace tidelark {

class WaterRenderingController : public Component {
public:
    Handle<MeshRenderer> waterMeshRenderer;
};

} // namespace tidelark
