// The least that drawing a frame costs this machine's renderer at the moment: a target of the screen's size with the
// multisampling of a 3D view, cleared, covered by one opaque and four blended layers, and resolved. A frame timed
// beside it says how much the game draws over that, whatever else the machine is doing meanwhile.
#pragma once

#include "engine/render/gpu/gpu_device.h"
#include "engine/render/material.h"

namespace tidelark {

class FillFloor {
public:
    /// Needs the graphics context, and draws once so that nothing timed uploads the layer.
    explicit FillFloor(Vector2Int size);

    /// By the wall clock, until the device has done it all.
    double drawMs();

private:
    void draw();

    GpuDevice _device;
    Ref<RenderTarget> _samples, _output;
    Ref<Texture> _layer;
    Material _material;
};

/// The median of `frames` over the median of `floors`.
double overFloor(std::vector<double> frames, std::vector<double> floors);

} // namespace tidelark
