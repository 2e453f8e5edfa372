#include "engine/render/packed_texture.h"

#include "engine/async/error_reporting.h"
#include "engine/async/workers.h"
#include "engine/describe/describe.h"

#include <future>

namespace tidelark {

class PackedTexture : public Texture {
public:
    PackedTexture(std::string_view file, Vector2Int size, TextureSettings settings)
        : Texture(size, settings), _file(file) {}

    void startUnpacking() const {
        _unpacked = std::async(std::launch::async, [this] { return Bitmap::decode(_file); });
    }

    bool unpackedAhead() const {
        if (!_unpacked.valid()) startUnpacking();
        // Where a run is repeated exactly, its frames wait for the thread: on a manual clock they would otherwise spend
        // any number of seconds of game time on a picture that takes milliseconds, as many as the machine is busy.
        if (workerMode() == WorkerMode::FrameBoundary) _unpacked.wait();
        return _unpacked.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    Bitmap unpack() const {
        Bitmap pixels;
        runGuarded([&] { pixels = _unpacked.valid() ? _unpacked.get() : Bitmap::decode(_file); });
        if (pixels.empty()) return {width(), height()};
        return pixels;
    }

private:
    const std::string _file;
    /// Not a worker's task, because drawing must be able to wait for it in mid-frame. Its end waits for the thread.
    mutable std::future<Bitmap> _unpacked;
};

DESCRIBE(PackedTexture, Texture) {}

namespace {

constexpr int leastPackedPixels = 256 * 256;
/// Atlases and scenery, which are drawn as soon as they are loaded. Most smaller pictures, such as those of a
/// location's fish, are loaded together and never drawn, so they wait until they are.
constexpr int leastPixelsUnpackedAhead = 1024 * 1024;

/// Zero for anything but a PNG of a size that a bitmap can have.
Vector2Int sizeOfPng(std::string_view file) {
    if (file.size() < 24 || !file.starts_with("\x89PNG") || file.substr(12, 4) != "IHDR") return {0, 0};
    const auto sideAt = [&](std::size_t offset) {
        std::uint32_t side = 0;
        for (const char byte : file.substr(offset, 4)) side = side << 8 | std::uint8_t(byte);
        return side <= Bitmap::MaxSide ? int(side) : 0;
    };
    return {sideAt(16), sideAt(20)};
}

const PackedTexture* stillPacked(const Texture& texture) {
    return texture.bitmap().empty() ? dynamic_cast<const PackedTexture*>(&texture) : nullptr;
}

} // namespace

Ref<Texture> textureFromFile(std::string_view file, TextureSettings settings) {
    const Vector2Int size = sizeOfPng(file);
    if (size.x * size.y < leastPackedPixels) return makeRef<Texture>(Bitmap::decode(file), settings);
    const auto texture = makeRef<PackedTexture>(file, size, settings);
    if (size.x * size.y >= leastPixelsUnpackedAhead) texture->startUnpacking();
    return texture;
}

Bitmap pixelsOf(const Texture& texture) {
    if (const auto* packed = stillPacked(texture)) return packed->unpack();
    return texture.bitmap();
}

bool unpackAhead(const Texture& texture) {
    const auto* packed = stillPacked(texture);
    return !packed || packed->unpackedAhead();
}

const Bitmap& keepPixels(Texture& texture) {
    if (const auto* packed = stillPacked(texture)) texture.setBitmap(packed->unpack());
    return texture.bitmap();
}

} // namespace tidelark
