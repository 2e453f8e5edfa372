#include "engine/render/packed_texture.h"

#include "engine/async/error_reporting.h"
#include "engine/async/workers.h"
#include "engine/content/resources.h"
#include "engine/describe/describe.h"
#include "platform/codec/png.h"

#include <deque>
#include <future>

namespace tidelark {

namespace {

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

/// Shrinks a picture that arrives a row at a time, from the top down, so that a large one never needs all its pixels at
/// once. Each pixel is the mean of the part of the source that it covers. Where alpha is opacity, the colours are
/// weighed by it, as the card's filtering of premultiplied colours would, so that clear pixels lend none of their
/// colour.
class Reducer {
public:
    Reducer(Vector2Int sourceSize, Vector2Int size, PixelFormat format, bool weighted)
        : _channels(format == PixelFormat::Rgba ? 4 : 1),
          _weighted(weighted && _channels == 4),
          _columns(taps(size.x, sourceSize.x)),
          _result(size.x, size.y, format) {
        // Each source row with the rows of the result that it lends to, in order.
        const auto rows = taps(size.y, sourceSize.y);
        _rowsOf.resize(std::size_t(sourceSize.y));
        for (int y = 0; y < size.y; ++y)
            for (const Tap& row : rows[std::size_t(y)]) _rowsOf[std::size_t(row.from)].push_back({y, row.share});
        for (int y = 0; y < size.y; ++y) _lastSourceRow.push_back(rows[std::size_t(y)].back().from);
    }

    /// The next row of the source.
    void add(std::span<const std::uint8_t> pixels) {
        const int from = _nextRow++;
        for (const Tap& row : _rowsOf.at(std::size_t(from))) {
            std::vector<float>& sums = sumsOf(row.from);
            for (int x = 0; x < _result.width(); ++x) {
                float* sum = &sums[std::size_t(x) * _channels];
                for (const Tap& column : _columns[std::size_t(x)]) {
                    const std::uint8_t* pixel = pixels.data() + std::ptrdiff_t(column.from) * _channels;
                    const float share = row.share * column.share;
                    const float colourShare = _weighted ? share * float(pixel[3]) / 255 : share;
                    for (int channel = 0; channel < _channels; ++channel)
                        sum[channel] += float(pixel[channel]) * (_weighted && channel < 3 ? colourShare : share);
                }
            }
            if (_lastSourceRow[std::size_t(row.from)] == from) write(row.from);
        }
    }

    /// Once every row of the source has been added.
    Bitmap result() && { return std::move(_result); }

private:
    /// A cell of one side, or of the source that it covers: where it starts, and the share of the other that it covers.
    struct Tap {
        int from;
        float share;
    };

    /// For each of `count` cells, the cells of `sourceCount` that it covers, each with the share that it covers.
    static std::vector<std::vector<Tap>> taps(int count, int sourceCount) {
        std::vector<std::vector<Tap>> all{std::size_t(count)};
        const double step = double(sourceCount) / count;
        for (int cell = 0; cell < count; ++cell) {
            const double start = cell * step, end = std::min((cell + 1) * step, double(sourceCount));
            for (int from = int(start); from < end; ++from)
                all[std::size_t(cell)].push_back(
                    {from, float((std::min(end, from + 1.0) - std::max(start, double(from))) / step)});
        }
        return all;
    }

    /// The sums of a row of the result that is still open; no more than two are at once.
    std::vector<float>& sumsOf(int y) {
        while (_firstOpen + int(_open.size()) <= y) _open.emplace_back(std::size_t(_result.width()) * _channels, 0.f);
        return _open[std::size_t(y - _firstOpen)];
    }

    void write(int y) {
        const std::vector<float>& sums = sumsOf(y);
        const auto out = _result.row(y);
        for (int x = 0; x < _result.width(); ++x) {
            const float* sum = &sums[std::size_t(x) * _channels];
            // The colour sums hold colour times opacity; straight alpha divides it out again.
            const float opacity = _weighted ? sum[3] / 255 : 1;
            for (int channel = 0; channel < _channels; ++channel) {
                const float value =
                    _weighted && channel < 3 ? (opacity > 0 ? sum[channel] / opacity : 0) : sum[channel];
                out[std::size_t(x * _channels + channel)] = std::uint8_t(std::clamp(std::lround(value), 0L, 255L));
            }
        }
        // Rows are finished in order.
        _open.pop_front();
        ++_firstOpen;
    }

    const int _channels;
    const bool _weighted;
    const std::vector<std::vector<Tap>> _columns;
    /// Here `from` is the row of the result.
    std::vector<std::vector<Tap>> _rowsOf;
    std::vector<int> _lastSourceRow;
    Bitmap _result;
    int _nextRow = 0, _firstOpen = 0;
    std::deque<std::vector<float>> _open;
};

Bitmap reduced(const Bitmap& source, Vector2Int size, bool weighted) {
    Reducer reducer(source.size(), size, source.format(), weighted);
    for (int y = 0; y < source.height(); ++y) reducer.add(source.row(y));
    return std::move(reducer).result();
}

Bitmap decode(std::string_view file, Vector2Int size, bool weighted) {
    if (const Vector2Int whole = sizeOfPng(file); whole != size && whole.x > 0 && whole.y > 0) {
        // A plain PNG is shrunk as it is read: the full size of a location's land beside its shrunk copy was 10 MB
        // more, for a moment, while the other pictures of the location unpacked too.
        Reducer reducer(whole, size, PixelFormat::Rgba, weighted);
        if (decodePlainPngRows(file, whole.x, whole.y, [&](std::span<const std::uint8_t> row) { reducer.add(row); }))
            return std::move(reducer).result();
    }
    Bitmap pixels = Bitmap::decode(file);
    return pixels.size() == size ? pixels : reduced(pixels, size, weighted);
}

} // namespace

class PackedTexture : public Texture {
public:
    /// Takes the file, which for scenery is megabytes: a copy's fresh pages took the frame that loaded a location's
    /// land picture up to 4 ms.
    PackedTexture(std::string file, Vector2Int size, TextureSettings settings, std::optional<PictureFile> source)
        : Texture(size, settings), _file(std::move(file)), _source(std::move(source)) {}

    void startUnpacking() const {
        if (!readAgain()) return;
        _unpacked = std::async(std::launch::async, [this, size = size(), weighted = settings().premultiply] {
            return decode(_file, size, weighted);
        });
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
            else if (readAgain()) pixels = decode(_file, size(), settings().premultiply);
        });
        if (pixels.empty()) return {width(), height()};
        return pixels;
    }

    void unpackInBands(int rows, const PixelBand& band) const {
        if (_unpacked.valid()) return band(unpack(), 0);
        if (!readAgain()) return band(Bitmap(width(), height()), 0);
        if (sizeOfPng(_file) == size() && readInBands(rows, band)) return;
        // Shrunk, or for the full decoder: whole, over any bands that it gave.
        band(unpack(), 0);
    }

    /// Only the file's source is kept, which holds the same bytes; a thread unpacking ahead still needs them.
    void letGoOfFile() const {
        if (_source && !_unpacked.valid()) std::string().swap(_file);
    }
    std::size_t bytesHeld() const { return _file.size(); }

private:
    /// A plain PNG, read at its own size; false if it is not one.
    bool readInBands(int rows, const PixelBand& band) const {
        int first = 0, filled = 0;
        Bitmap pixels(width(), std::min(rows, height()));
        return decodePlainPngRows(_file, width(), height(), [&](std::span<const std::uint8_t> row) {
            std::ranges::copy(row, pixels.row(filled).begin());
            if (++filled < pixels.height()) return;
            band(std::move(pixels), first);
            first += std::exchange(filled, 0);
            pixels = Bitmap(width(), std::clamp(height() - first, 1, rows));
        });
    }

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

Vector2Int scaledSize(Vector2Int size, float scale) {
    if (!(scale > 0 && scale <= 1)) throw InvalidArgument(fmt::format("A picture cannot be scaled by {}.", scale));
    return glm::max(Vector2Int(glm::round(Vector2(size) * scale)), 1);
}

const PackedTexture* stillPacked(const Texture& texture) {
    return texture.bitmap().empty() ? dynamic_cast<const PackedTexture*>(&texture) : nullptr;
}

} // namespace

Ref<Texture> textureFromFile(std::string file, TextureSettings settings, std::optional<PictureFile> source,
                             float scale) {
    const Vector2Int size = sizeOfPng(file);
    if (size.x * size.y < leastPackedPixels) {
        Bitmap pixels = Bitmap::decode(file);
        const Vector2Int scaled = scaledSize(pixels.size(), scale);
        return makeRef<Texture>(
            scaled == pixels.size() ? std::move(pixels) : reduced(pixels, scaled, settings.premultiply), settings);
    }
    const auto texture = makeRef<PackedTexture>(std::move(file), scaledSize(size, scale), settings, std::move(source));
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

void pixelsInBands(const Texture& texture, int rows, const PixelBand& band) {
    if (const auto* packed = stillPacked(texture); packed && !texture.isKeptOnCard())
        return packed->unpackInBands(rows, band);
    band(pixelsOf(texture), 0);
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
