/*
 * Copies a target's premultiplied pixels back from the device, then either divides alpha out of
 * the colours or leaves them and makes every pixel opaque.
 */
#include "engine/render/render_target.h"

#include "engine/render/gpu/gpu_texture.h"

namespace tidelark {

namespace {

// Alpha 0 would divide by zero and 255 would change nothing, so both are skipped. Adding half the
// alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
void unpremultiply(std::span<std::uint8_t> rgba) {
    for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4)
        if (pixel[3] != 0 && pixel[3] != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = std::min(255, (pixel[channel] * 255 + pixel[3] / 2) / pixel[3]);
}

Bitmap readPremultiplied(const RenderTarget& target) {
    GraphicsContext::require();
    return GpuTexture::of(target).read();
}

} // namespace

RenderTarget::RenderTarget(Vector2Int size, TargetSettings settings)
    : Texture(glm::clamp(size, 1, Bitmap::MaxSide), {}), _targetSettings(settings) {}

Bitmap RenderTarget::read() const {
    Bitmap picture = readPremultiplied(*this);
    unpremultiply(picture.bytes());
    return picture;
}

Bitmap RenderTarget::readOpaque() const {
    Bitmap picture = readPremultiplied(*this);
    const std::span<std::uint8_t> bytes = picture.bytes();
    // A premultiplied colour is already what shows over black, so only alpha needs changing.
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
    return picture;
}

} // namespace tidelark
