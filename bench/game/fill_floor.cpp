/*
 * Draws one fixed synthetic frame on demand and times it. The constructor makes the targets, the
 * layer's texture and the material once, so that drawMs times drawing alone, and overFloor sets a
 * run's frames against such times.
 */
#include "bench/game/fill_floor.h"

#include "bench/game/measured_play.h"
#include "engine/render/gpu/builtin_shaders.h"
#include "engine/render/rendering.h"

namespace tidelark {
namespace {

// Indices into the copy shader's passes, so they must follow that shader's order.
constexpr std::size_t replacePass = 0, overPass = 1;
constexpr int blendedLayers = 4;

/// Half transparent and never the same from pixel to pixel, as a screen's pictures are.
Bitmap layerPicture(Vector2Int size) {
    Bitmap pixels(size.x, size.y, Color::clear);
    // The quotients stay below 255 and fit a byte: at a width of 540, the last x gives 539 * 255 /
    // 540 = 254.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels.setPixel(x, y, Color32(std::uint8_t(x * 255 / size.x), std::uint8_t(y * 255 / size.y), 128, 128));
    return pixels;
}

} // namespace

FillFloor::FillFloor(Vector2Int size)
    : _samples(makeRef<RenderTarget>(size, TargetSettings{.depth = true, .multisampled = true})),
      _output(makeRef<RenderTarget>(size)),
      _layer(makeRef<Texture>(layerPicture(size))),
      _material(makeRef<Shader>("copy", BuiltinShaders::Copy)) {
    draw();
    Rendering::finishDrawing();
}

double FillFloor::drawMs() {
    const double start = wallMs();
    draw();
    // Without this wait the clock could stop while the device still had work queued.
    Rendering::finishDrawing();
    return wallMs() - start;
}

void FillFloor::draw() {
    _device.setTarget(_samples);
    _device.setView({.worldToView = Matrix4(1), .projection = Matrix4(1), .pixelSize = Vector2(_samples->size())});
    _device.clear(ClearFlags::All, Color::black);
    _device.drawFullScreen(_material, replacePass, _layer.get());
    for (int layer = 0; layer < blendedLayers; ++layer) _device.drawFullScreen(_material, overPass, _layer.get());
    _device.setTarget(_output);
    _device.copy(*_samples, *_output);
}

double overFloor(std::vector<double> frames, std::vector<double> floors) {
    return percentile(std::move(frames), 0.5) / percentile(std::move(floors), 0.5);
}

} // namespace tidelark
