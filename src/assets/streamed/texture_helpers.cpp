#include "assets/streamed/texture_helpers.h"

#include "engine/async/workers.h"
#include "engine/render/packed_texture.h"
#include "engine/render/render_target.h"

namespace tidelark {

Ref<Texture> TextureHelpers::loadTextureFromBytes(std::string_view bytes, const std::string& url) {
    // A large picture stays packed until it is drawn: those that arrive while the player fishes, for screens that are
    // not open, would otherwise cost a frame each.
    const auto texture = textureFromFile(std::string(bytes), {});
    texture->name = url;
    return texture;
}

Task<Ref<Texture>> TextureHelpers::LoadPNG(Path filePath) {
    try {
        co_return makeRef<Texture>(co_await runOnWorker([filePath] { return Bitmap::decode(readFile(filePath)); }));
    } catch (const Exception&) {
        co_return nullptr;
    }
}

Ref<Texture> TextureHelpers::createReadableTexture(const Ref<Texture>& source, int width, int height) {
    if (const auto target = as<RenderTarget>(source)) return makeRef<Texture>(target->read().resized(width, height));
    return makeRef<Texture>(pixelsOf(*source).resized(width, height));
}

} // namespace tidelark
