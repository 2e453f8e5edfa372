// A texture that keeps its picture as the file it came from. It is unpacked when first drawn, or ahead on a thread if
// it is very large. The pixels are dropped once the card has them, so its `bitmap()` is empty.
#pragma once

#include "engine/render/texture.h"

namespace tidelark {

/// Reads a PNG or JPEG file's bytes; a large PNG stays packed. Throws `InvalidPicture`, except for damage past the
/// header of one that stays packed: that is reported when its pixels are wanted, and they are then clear.
Ref<Texture> textureFromFile(std::string_view file, TextureSettings settings);

/// A copy of the pixels of any texture, packed or not, which may mean waiting for them. Empty for a render target.
Bitmap pixelsOf(const Texture& texture);
/// Starts unpacking a packed texture on a thread of its own, for one that is soon to be drawn. True once its pixels
/// can be had without waiting, and for any other texture. With workers at the frame boundary it waits for them.
bool unpackAhead(const Texture& texture);
/// For pixels that are read often: a packed texture holds them from now on.
const Bitmap& keepPixels(Texture& texture);

} // namespace tidelark
