#include "engine/render/packed_texture.h"

#include "engine/async/error_reporting.h"
#include "engine/async/workers.h"
#include "engine/content/resources.h"
#include "engine/describe/describe.h"

#include <future>

namespace tidelark {

class PackedTexture : public Texture {
public:
    /// Takes the file, which for scenery is megabytes: a copy's fresh pages took the frame that loaded a location's
    /// land picture up to 4 ms.
    PackedTexture(std::string file, Vector2Int size, TextureSettings settings, std::optional<PictureFile> source)
        : Texture(size, settings), _file(std::move(file)), _source(std::move(source)) {}

    void startUnpacking() const {
        if (!readAgain()) return;
        _unpacked = std::async(std::launch::async, [this] { return Bitmap::decode(_file); });
    }

    bool unpackedAhead() const {
        if (!_unpacked.valid()) startUnpacking();
        // Where a run is repeated exactly, its frames wait for the thread: on a manual clock they would otherwise spend
        // any number of seconds of game time on a picture that takes milliseconds, as many as the machine is busy.
        if (workerMode() == WorkerMode::FrameBoundary) _unpacked.wait();
        if (_unpacked.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        // The thread is done with the file, which its source holds again: a location's land picture otherwise kept
        // its megabytes beside its pixels and the copy that the card makes of them.
        if (_source) std::string().swap(_file);
        return true;
    }

    Bitmap unpack() const {
        Bitmap pixels;
        runGuarded([&] {
            if (_unpacked.valid()) pixels = _unpacked.get();
            else if (readAgain()) pixels = Bitmap::decode(_file);
        });
        if (pixels.empty()) return {width(), height()};
        return pixels;
    }

    /// Only the file's source is kept, which holds the same bytes; a thread unpacking ahead still needs them.
    void letGoOfFile() const {
        if (_source && !_unpacked.valid()) std::string().swap(_file);
    }
    std::size_t bytesHeld() const { return _file.size(); }

private:
    /// False when the file could not be had again, which has been reported.
    bool readAgain() const {
        if (!_file.empty() || !_source) return true;
        runGuarded([&] {
            const std::optional<std::string> whole = findResourceFile(_source->file);
            if (!whole || _source->offset > whole->size())
                throw IoError(fmt::format("{} can no longer be read", _source->file));
            _file = whole->substr(_source->offset, _source->size);
        });
        return !_file.empty();
    }

    mutable std::string _file;
    const std::optional<PictureFile> _source;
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

Ref<Texture> textureFromFile(std::string file, TextureSettings settings, std::optional<PictureFile> source) {
    const Vector2Int size = sizeOfPng(file);
    if (size.x * size.y < leastPackedPixels) return makeRef<Texture>(Bitmap::decode(file), settings);
    const auto texture = makeRef<PackedTexture>(std::move(file), size, settings, std::move(source));
    // One that waits to be drawn is read again from its source when it is: a location's fish models, most of them never
    // drawn, otherwise held their pictures' files, megabytes in all, for as long as the location stayed.
    if (size.x * size.y >= leastPixelsUnpackedAhead) texture->startUnpacking();
    else texture->letGoOfFile();
    return texture;
}

Bitmap pixelsOf(const Texture& texture) {
    if (texture.isKeptOnCard()) return texture.redrawn();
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

void pictureOnCard(const Texture& texture) {
    if (const auto* packed = stillPacked(texture)) packed->letGoOfFile();
}

bool isPacked(const Texture& texture) {
    return stillPacked(texture) != nullptr;
}

std::size_t packedBytes(const Texture& texture) {
    const auto* packed = stillPacked(texture);
    return packed ? packed->bytesHeld() : 0;
}

} // namespace tidelark
