// Textures made from pictures that are not part of the content.
#pragma once

#include "engine/async/promise.h"
#include "platform/files.h"

namespace tidelark {

class Texture;

struct TextureHelpers {
    /// PNG or JPEG; throws InvalidPicture for anything else. The texture is named after the URL.
    static Ref<Texture> loadTextureFromBytes(std::string_view bytes, const std::string& url);
    /// Empty when the file is missing or unreadable.
    static Task<Ref<Texture>> LoadPNG(Path filePath);
    /// A copy at another size whose pixels can be read, also of a render target.
    static Ref<Texture> createReadableTexture(const Ref<Texture>& source, int width, int height);
};

} // namespace tidelark
