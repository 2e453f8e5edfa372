/*
 * Keeps the card's copies of pictures and render targets in step with the textures they belong to.
 * Callers go through `GpuTexture::of`, which makes the copy if there is none, then sends stale
 * rows, then waiting pieces, then carries out a target's pending clear. Pictures are stored bottom
 * row first, and interface pictures may go without their finest levels on a small screen. A
 * multisampled target is drawn in a framebuffer of its own, and its samples reach the texture when
 * it is next sampled, read or copied to the window.
 */
#include "engine/render/gpu/gpu_texture.h"

#include "engine/render/packed_texture.h"
#include "engine/render/screen.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace tidelark {

namespace {

constexpr int SampleCount = 4;
/// Of a picture that goes to the card as it is read.
constexpr int rowsInABand = 64;

/// The pictures of this thread's context that have a copy on the card, each with its copy: a copy for a new context is
/// made before the old one goes. Never destroyed, as static textures let go of their copies during exit.
std::unordered_map<const Texture*, const GpuTexture*>& picturesOnCard() {
    static thread_local auto* const pictures = new std::unordered_map<const Texture*, const GpuTexture*>;
    return *pictures;
}

// Works in place, on whole pixels of four bytes. Adding 127 rounds to the nearest value: 200 at
// alpha 128 is (25600 + 127) / 255 = 100. Opaque pixels would not change and are passed over.
void premultiply(std::span<std::uint8_t> rgba) {
    for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4)
        if (pixel[3] != 255)
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
}

/// Each pixel the mean of the four below it, as the card makes a mip level; an odd last row or column is repeated.
Bitmap halved(const Bitmap& source) {
    Bitmap half(std::max(source.width() / 2, 1), std::max(source.height() / 2, 1), source.format());
    const int channels = source.bytesPerPixel();
    for (int y = 0; y < half.height(); ++y) {
        const auto upper = source.row(2 * y), lower = source.row(std::min(2 * y + 1, source.height() - 1));
        const auto row = half.row(y);
        for (int x = 0; x < half.width(); ++x) {
            // The limit takes effect when a side is down to one pixel, which is then averaged with
            // itself.
            const int left = 2 * x * channels, right = std::min(2 * x + 1, source.width() - 1) * channels;
            for (int channel = 0; channel < channels; ++channel)
                row[x * channels + channel] = std::uint8_t((upper[left + channel] + upper[right + channel] +
                                                            lower[left + channel] + lower[right + channel] + 2) /
                                                           4);
        }
    }
    return half;
}

/// Into the texture bound, below the finest level, which is `finest`. A software renderer spends a tenth of a second
/// preparing its own mipmapping the first time that it is asked to; these take a few milliseconds.
void putCoarserLevels(Bitmap finest) {
    // Goes on until both sides are 1: from 8x2 come 4x1, 2x1 and 1x1 as levels 1 to 3. These must
    // be the sizes that `glTexStorage2D` set aside.
    for (int level = 1; finest.width() > 1 || finest.height() > 1; ++level) {
        finest = halved(finest);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, finest.width(), finest.height(),
                        finest.format() == PixelFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                        finest.bytes().data());
    }
}

void applySampling(const TextureSettings& settings) {
    const GLint magnify = settings.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint minify = settings.filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify;
    const GLint wrap = settings.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// The new framebuffer is left bound, and the attachments that follow go to it.
GlObject bindNewFramebuffer() {
    GlObject framebuffer(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

GlObject attachRenderbuffer(GLenum attachment, GLenum format, Vector2Int size, int samples) {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With 0 samples this is ordinary storage, so one function serves both kinds of target.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

GpuTexture& GpuTexture::of(const Texture& texture) {
    // A screen that grows past what the copy holds needs a finer one.
    if (texture.settings().interface && texture._gpu.isCurrent() &&
        texture._gpu.get<GpuTexture>(texture)._levelsLeftOut != levelsLeftOut(texture))
        texture._gpu.clear();
    auto& copy = texture._gpu.get<GpuTexture>(texture);
    // An empty range means that nothing is stale. A picture's copy made just above has already
    // uploaded everything and emptied it.
    if (texture._firstStaleRow < texture._endStaleRow)
        copy.upload(texture, texture._firstStaleRow, texture._endStaleRow);
    if (!texture._pieces.empty()) copy.sendPieces(texture);
    // Render targets alone have a framebuffer, which is what makes the cast valid. The exchange
    // takes the colour away, so that a clear happens once and does not wipe later drawing.
    if (copy._framebuffer)
        if (const auto color = std::exchange(static_cast<const RenderTarget&>(texture)._pendingClear, std::nullopt))
            copy.fill(*color);
    return copy;
}

bool GpuTexture::isCurrent(const Texture& texture) {
    return texture._gpu.isCurrent() && texture._firstStaleRow >= texture._endStaleRow && texture._pieces.empty();
}

void GpuTexture::release(const Texture& texture) {
    if (texture.isKeptOnCard() || dynamic_cast<const RenderTarget*>(&texture)) return;
    texture._gpu.clear();
}

void GpuTexture::releasePackedExcept(const std::unordered_set<const Texture*>& kept) {
    // Gathered first, because a copy that goes takes itself out of the map, which must not happen
    // while the map is being walked.
    std::vector<const Texture*> unkept;
    for (const auto& [picture, copy] : picturesOnCard())
        if (!kept.contains(picture) && isPacked(*picture)) unkept.push_back(picture);
    for (const Texture* picture : unkept) release(*picture);
}

GpuTexture::GpuTexture(const Texture& texture) : _size(texture.size()) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    applySampling(texture.settings());
    if (const auto* target = dynamic_cast<const RenderTarget*>(&texture)) {
        createTarget(target->targetSettings());
    } else {
        createPicture(texture);
        _picture = &texture;
        picturesOnCard()[_picture] = this;
    }
}

GpuTexture::~GpuTexture() {
    if (!_picture) return;
    auto& pictures = picturesOnCard();
    // A newer copy of the same picture may have taken over the entry, and that one has to stay.
    if (const auto found = pictures.find(_picture); found != pictures.end() && found->second == this)
        pictures.erase(found);
}

int GpuTexture::levelsLeftOut(const Texture& texture) {
    const TextureSettings& settings = texture.settings();
    if (!settings.interface || settings.filter != TextureFilter::Mipmapped) return 0;
    // A picture drawn at its own size samples the level at which a texel covers a screen pixel, and the next coarser.
    const int level = int(std::floor(std::log2(1 / Screen::designScale()) + 1e-3f));
    // For 256x64 this is 8, the 1x1 level, so at least one level is left.
    const int coarsest = int(std::bit_width(unsigned(std::max(texture.width(), texture.height())))) - 1;
    return std::clamp(level, 0, coarsest);
}

void GpuTexture::createPicture(const Texture& texture) {
    const bool mipmapped = texture.settings().filter == TextureFilter::Mipmapped;
    _levelsLeftOut = levelsLeftOut(texture);
    // Shifting gives the sizes that repeated halving does: 100x3 without two levels is 25x1.
    _size = glm::max(_size >> _levelsLeftOut, 1);
    // A longer side of 25 needs 5 levels: 25, 12, 6, 3 and 1.
    const int levels = mipmapped ? int(std::bit_width(unsigned(std::max(_size.x, _size.y)))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, texture.format() == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, _size.x, _size.y);
    upload(texture, 0, _size.y);
}

void GpuTexture::createTarget(const TargetSettings& settings) {
    // Without the extension the target holds bytes after all, so `_packedFloat` tells what was
    // made, not what was asked for.
    _packedFloat = settings.format == TargetFormat::PackedFloat && epoxy_has_gl_extension("GL_EXT_color_buffer_float");
    const GLenum format = _packedFloat ? GL_R11F_G11F_B10F : GL_RGBA8;
    glTexStorage2D(GL_TEXTURE_2D, 1, format, _size.x, _size.y);
    _framebuffer = bindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);

    const int samples = settings.multisampled ? SampleCount : 0;
    if (settings.multisampled) {
        _sampleFramebuffer = bindNewFramebuffer();
        _samples = attachRenderbuffer(GL_COLOR_ATTACHMENT0, format, _size, samples);
    }
    // Goes to whichever framebuffer was bound last: the multisampled one if there is one, else the
    // texture's own. Its sample count has to match the colour's.
    if (settings.depth) _depth = attachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, _size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw InvalidOperation(fmt::format("The driver refused a render target of {}x{} pixels.", _size.x, _size.y));
    // New storage has undefined contents until it is cleared.
    fill(Color::clear);
}

Bitmap GpuTexture::wholePicture(const Texture& texture) {
    if (!texture.isKeptOnCard()) return pixelsOf(texture);
    // The pieces so far make the first picture; one drawn anew holds them already.
    if (!std::exchange(texture._wasOnCard, true)) return {_size.x, _size.y, texture.format()};
    texture._pieces.clear();
    return texture.redrawn();
}

void GpuTexture::upload(const Texture& texture, int firstRow, int endRow) {
    // Stale rows are counted at the picture's full size, so a copy without its finest levels
    // cannot take them singly and is sent whole.
    const bool whole = _levelsLeftOut > 0 || endRow - firstRow == _size.y;
    if (whole && _levelsLeftOut == 0 && texture.settings().filter != TextureFilter::Mipmapped &&
        !texture.isKeptOnCard()) {
        // A packed picture goes from its file to the card a band at a time: whole, its pixels beside the card's copy
        // were twice the picture for a moment, as each of a screen's downloaded pictures was first drawn.
        pixelsInBands(texture, rowsInABand,
                      [&](Bitmap band, int first) { put(asOnCard(texture, std::move(band)), {0, first}); });
        texture._firstStaleRow = texture._endStaleRow = 0;
        pictureOnCard(texture);
        return;
    }
    Bitmap rows = asOnCard(texture, whole ? wholePicture(texture)
                                          : texture.bitmap().cropped({0, firstRow}, {_size.x, endRow - firstRow}));
    // The halving follows `asOnCard`, so that where colours are premultiplied, transparent pixels
    // do not tint their neighbours.
    for (int level = 0; level < _levelsLeftOut; ++level) rows = halved(rows);
    put(rows, {0, whole ? 0 : firstRow});
    texture._firstStaleRow = texture._endStaleRow = 0;
    if (whole) pictureOnCard(texture);
    if (texture.settings().filter != TextureFilter::Mipmapped) return;
    // After a whole upload `rows` is the finest level itself and can be halved further. After a
    // partial one it is just a band, so the card works from the level it holds.
    if (whole) putCoarserLevels(std::move(rows));
    else glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::sendPieces(const Texture& texture) {
    for (Texture::Piece& piece : std::exchange(texture._pieces, {}))
        put(asOnCard(texture, std::move(piece.pixels)), piece.topLeft);
    // Once after all the pieces, not once for each.
    if (texture.settings().filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

Bitmap GpuTexture::asOnCard(const Texture& texture, Bitmap pixels) {
    pixels.flipVertically();
    if (pixels.format() == PixelFormat::Rgba && texture.settings().premultiply) premultiply(pixels.bytes());
    return pixels;
}

void GpuTexture::put(const Bitmap& pixels, Vector2Int topLeft) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Rows are packed without padding. At OpenGL's usual alignment of 4, one-byte pixels in a
    // width such as 5 would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Turns a row counted from the top into one from the bottom: in a copy 100 high, 20 rows
    // placed at 10 start at 100 - 10 - 20 = 70.
    glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, _size.y - topLeft.y - pixels.height(), pixels.width(), pixels.height(),
                    pixels.format() == PixelFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels.bytes().data());
}

void GpuTexture::fill(Color color) {
    bindForDrawing();
    // The scissor and the colour mask both limit `glClear`, so they are opened to reach every
    // pixel. They are left that way.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

unsigned GpuTexture::sampled() {
    resolve();
    return _texture;
}

void GpuTexture::bindForDrawing() {
    // Drawing into the samples leaves the texture behind; this flag makes `resolve` catch up,
    // once. Without multisampling it stays false.
    _unresolved = _sampleFramebuffer != 0;
    glBindFramebuffer(GL_FRAMEBUFFER, _unresolved ? _sampleFramebuffer : _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void GpuTexture::resolve() {
    if (std::exchange(_unresolved, false)) blit(_sampleFramebuffer, _framebuffer, _size);
}

void GpuTexture::copyTo(GpuTexture& destination) {
    // Samples can be blitted straight to the destination only at the same size and format, which
    // saves a blit. This target's own texture then stays behind, still marked as unresolved.
    // Otherwise the samples are resolved first and the result is scaled or converted.
    const bool resolveInPlace = _unresolved && destination._size == _size && destination._packedFloat == _packedFloat;
    if (!resolveInPlace) resolve();
    blit(resolveInPlace ? _sampleFramebuffer : _framebuffer, destination._framebuffer, destination._size);
}

void GpuTexture::copyToWindow(Vector2Int windowSize) {
    resolve();
    blit(_framebuffer, 0, windowSize);
}

void GpuTexture::blit(unsigned from, unsigned to, Vector2Int toSize) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      toSize == _size ? GL_NEAREST : GL_LINEAR);
}

Bitmap GpuTexture::read() {
    // OpenGL ES reads bytes back only from a target that holds bytes.
    if (_packedFloat) {
        const auto bytes = makeRef<RenderTarget>(_size);
        copyTo(of(*bytes));
        return of(*bytes).read();
    }
    resolve();
    Bitmap picture(_size.x, _size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes().data());
    // `glReadPixels` delivers the bottom row first.
    picture.flipVertically();
    return picture;
}

} // namespace tidelark
