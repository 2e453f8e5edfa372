// A texture or render target as it exists on the card.
#pragma once

#include "engine/render/gpu/gl_object.h"
#include "engine/render/render_target.h"

#include <unordered_set>

namespace tidelark {

class GpuTexture : public GpuCache::Entry {
public:
    /// Made or brought up to date first, which may change what is bound.
    static GpuTexture& of(const Texture& texture);
    /// On the card of the current context, and up to date.
    static bool isCurrent(const Texture& texture);
    /// See Rendering::release.
    static void release(const Texture& texture);
    /// See Rendering::releasePackedPicturesExcept.
    static void releasePackedExcept(const std::unordered_set<const Texture*>& kept);
    explicit GpuTexture(const Texture& texture);
    ~GpuTexture() override;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    /// The texture object, holding all that was drawn. Resolving it may change the bound framebuffers.
    unsigned sampled();

    // For render targets only.
    void bindForDrawing();
    /// Scales the picture over the whole of another target, or of the window.
    void copyTo(GpuTexture& destination);
    void copyToWindow(Vector2Int windowSize);
    /// With premultiplied colours.
    Bitmap read();

private:
    /// How many of the finest levels of a picture the card need not have on this screen.
    static int levelsLeftOut(const Texture& texture);
    void createPicture(const Texture& texture);
    void createTarget(const TargetSettings& settings);
    /// Its pixels, or for one kept on the card, clear the first time and drawn anew afterwards.
    Bitmap wholePicture(const Texture& texture);
    void upload(const Texture& texture, int firstRow, int endRow);
    void sendPieces(const Texture& texture);
    /// Bottom up, with premultiplied colours where the texture asks for them.
    static Bitmap asOnCard(const Texture& texture, Bitmap pixels);
    /// On the finest level that the card has, at the top left corner counted in rows from the top.
    void put(const Bitmap& pixels, Vector2Int topLeft);
    void fill(Color color);
    void resolve();
    void blit(unsigned from, unsigned to, Vector2Int toSize) const;

    /// The picture whose copy this is; null for a render target.
    const Texture* _picture = nullptr;
    Vector2Int _size;
    int _levelsLeftOut = 0;
    GlObject _texture{GlObject::Kind::Texture};
    GlObject _framebuffer;
    GlObject _depth;
    GlObject _sampleFramebuffer;
    GlObject _samples;
    bool _unresolved = false;
    bool _packedFloat = false;
};

} // namespace tidelark
