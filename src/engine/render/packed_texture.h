// A texture that keeps its picture as the file it came from. It is unpacked when first drawn, or ahead on a thread if
// it is very large. The pixels are dropped once the card has them, so its `bitmap()` is empty; so is the file, where it
// can be read again, whenever the picture is wanted.
#pragma once

#include "engine/render/texture.h"

#include <functional>
#include <optional>

namespace tidelark {

/// Where a picture's file lies among the resources: a file, named with its extension, or a part of one.
struct PictureFile {
    std::string file;
    std::size_t offset = 0;
    std::size_t size = std::string::npos;
};

/// Reads a PNG or JPEG file's bytes; a large PNG stays packed. Throws `InvalidPicture`, except for damage past the
/// header of one that stays packed: that is reported when its pixels are wanted, and they are then clear. One that
/// stays packed and knows where to read the bytes again holds them only while a thread unpacks it ahead. A `scale`
/// below 1 makes the texture that much of the file's size each way, for a picture never seen that large.
Ref<Texture> textureFromFile(std::string file, TextureSettings settings, std::optional<PictureFile> source = {},
                             float scale = 1);

/// A copy of the pixels of any texture, packed or not, which may mean waiting for them. Empty for a render target.
Bitmap pixelsOf(const Texture& texture);
/// A band of a picture's rows and the first of them, counted from the top.
using PixelBand = std::function<void(Bitmap pixels, int firstRow)>;
/// The same pixels as `pixelsOf`, a band of `rows` at a time from the top down: a packed PNG at its own size is read
/// into the bands as they go, and is never held whole. Another texture comes as one band, and so does one whose file
/// proves damaged on the way, which then replaces the bands before it.
void pixelsInBands(const Texture& texture, int rows, const PixelBand& band);
/// Starts unpacking a packed texture on a thread of its own, for one that is soon to be drawn. True once its pixels
/// can be had without waiting, and for any other texture. With workers at the frame boundary it waits for them.
bool unpackAhead(const Texture& texture);
/// For pixels that are read often: a packed texture holds them from now on.
const Bitmap& keepPixels(Texture& texture);
/// The card of the current context has the whole picture.
void pictureOnCard(const Texture& texture);
/// Its pixels are unpacked from its file whenever they are wanted again.
bool isPacked(const Texture& texture);
/// How much of its file a packed texture holds now; 0 for any other.
std::size_t packedBytes(const Texture& texture);

} // namespace tidelark
