/*
 * Builds small PNG files chunk by chunk and holds the readers against each other: the plain
 * reader, whole and by rows, stb_image as the full decoder, and Bitmap::decode. Where the plain
 * reader takes a file, the results must be the same bytes. Where it returns false, Bitmap::decode
 * must still agree with the full decoder, and an empty result stands for a refusal on both sides.
 * The last two tests cover the bitmap's own encoder and files that must throw.
 */
#include "engine/render/bitmap.h"
#include "platform/codec/compression.h"
#include "platform/codec/png.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <functional>
#include <memory>
#include <random>

namespace tidelark {
namespace {

/// A PNG's file from its rows as stored: each row's filter number, then its bytes.
struct PngParts {
    int width = 1, height = 1;
    // Colour type 6 has four channels, red, green, blue and opacity; the rows a test supplies must
    // fit this type and depth, since pngFile does not check them.
    char colorType = 6, depth = 8;
    std::string rows;
    /// Chunks, each its type and data, that go before the pixels.
    std::vector<std::pair<std::string, std::string>> before;
    /// The packed rows go in this many chunks.
    int pieces = 1;
    /// Changes the packed rows, to damage them.
    std::function<void(std::string&)> damage;
};

// PNG numbers put their highest byte first: 300, which is 0x012C, becomes 00 00 01 2C.
std::string bigEndian(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The length counts the data alone, while the checksum covers the type and the data. A chunk
// without data, such as IEND, is thus 12 bytes long.
std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian(std::uint32_t(data.size())) + type + data + bigEndian(crc32(type + data));
}

std::string pngFile(const PngParts& parts) {
    std::string file = "\x89PNG\r\n\x1a\n";
    // The header's 13 bytes: width, height, depth, colour type, and three zeros for the standard
    // compression, the standard filters and no interlacing.
    file += chunk("IHDR", bigEndian(parts.width) + bigEndian(parts.height) + std::string{parts.depth, parts.colorType} +
                              std::string(3, '\0'));
    for (const auto& [type, data] : parts.before) file += chunk(type, data);
    std::string packed = compress(parts.rows, Compression::Zlib);
    // The damage comes before the chunks are made, so their checksums fit the damaged bytes and
    // only the packed stream itself is wrong.
    if (parts.damage) parts.damage(packed);
    // One more than the quotient, so that the step is never zero and the pieces never exceed the
    // number asked for: 100 bytes in 3 pieces go as 34, 34 and 32.
    const std::size_t piece = packed.size() / parts.pieces + 1;
    for (std::size_t at = 0; at < packed.size(); at += piece) file += chunk("IDAT", packed.substr(at, piece));
    return file + chunk("IEND", "");
}

/// What the full decoder makes of a file, as four bytes a pixel; empty if it refuses it.
std::vector<std::uint8_t> fullyDecoded(const std::string& file) {
    int width = 0, height = 0, channels = 0;
    // The pixels belong to stb_image and must go back through its own function; it returns null
    // for a file it cannot read.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), int(file.size()), &width, &height,
                              &channels, 4),
        &stbi_image_free);
    if (!pixels) return {};
    return {pixels.get(), pixels.get() + std::size_t(width) * height * 4};
}

// Only InvalidPicture counts as a refusal. Any other exception passes through and fails the test.
std::vector<std::uint8_t> decodedOrEmpty(const std::string& file) {
    try {
        const Bitmap bitmap = Bitmap::decode(file);
        return {bitmap.bytes().begin(), bitmap.bytes().end()};
    } catch (const InvalidPicture&) {
        return {};
    }
}

/// Rows of random bytes, each after a filter number from `filters` in turn.
std::string randomRows(int width, int height, int channels, std::vector<char> filters, std::mt19937& random) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += filters[std::size_t(y) % filters.size()];
        for (int at = 0; at < width * channels; ++at) rows += char(random());
    }
    return rows;
}

TEST(Bitmap, ReadsPlainPngsRowByRowExactlyAsTheFullDecoderDoes) {
    std::mt19937 random(7);
    // Colour types with their channels: grey, RGB, grey with opacity, and RGBA.
    const std::pair<char, int> kinds[] = {{0, 1}, {2, 3}, {4, 2}, {6, 4}};
    // Each filter alone, which also puts it on the first row, where there is no row above to refer
    // to; then all five in turn. Only the size with 9 rows gets through the whole turn, its rows 0
    // to 4 taking filters 4, 3, 2, 1 and 0.
    const std::vector<std::vector<char>> filterRuns = {{0}, {1}, {2}, {3}, {4}, {4, 3, 2, 1, 0}};
    const std::pair<int, int> sizes[] = {{1, 1}, {7, 3}, {33, 9}};
    for (const auto& [colorType, channels] : kinds)
        for (const auto& filters : filterRuns)
            for (const auto& [width, height] : sizes) {
                PngParts parts{.width = width, .height = height, .colorType = colorType};
                parts.rows = randomRows(width, height, channels, filters, random);
                // Chunks that do not change the pixels, and the pixels split, as other writers leave them.
                if (filters.size() > 1)
                    parts.before = {{"gAMA", bigEndian(45455)}, {"tEXt", std::string("Title\0Lake", 10)}};
                parts.pieces = filters.size() > 1 ? 3 : 1;
                const std::string file = pngFile(parts);
                std::vector<std::uint8_t> plain(std::size_t(width) * height * 4);
                const std::string which =
                    fmt::format("colour type {}, filter {}, {}x{}", int(colorType), int(filters[0]), width, height);
                ASSERT_TRUE(decodePlainPng(file, width, height, plain)) << which;
                EXPECT_EQ(plain, fullyDecoded(file)) << which;
                std::vector<std::uint8_t> byRows;
                EXPECT_TRUE(decodePlainPngRows(file, width, height, [&](std::span<const std::uint8_t> row) {
                    EXPECT_EQ(row.size(), std::size_t(width) * 4);
                    byRows.insert(byRows.end(), row.begin(), row.end());
                })) << which;
                EXPECT_EQ(byRows, plain) << which;
                EXPECT_EQ(decodedOrEmpty(file), plain) << which;
            }
}

TEST(Bitmap, LeavesOtherAndDamagedPngsToTheFullDecoder) {
    std::mt19937 random(11);
    // Fills in random RGBA rows unless the case brings its own, as those with a wrong filter or a
    // wrong number of rows do.
    const auto rgba = [&](PngParts parts) {
        if (parts.rows.empty()) parts.rows = randomRows(parts.width, parts.height, 4, {4, 1}, random);
        return parts;
    };
    const auto palette = [&] {
        PngParts parts{.width = 4, .height = 2, .colorType = 3, .before = {{"PLTE", std::string(6, '\x40')}}};
        // The length is given because the bytes include zeros, which would end a plain literal.
        // Each row is filter 0 and four palette indices: 0 1 0 1, then 1 1 0 0.
        parts.rows = std::string("\0\0\1\0\1\0\1\1\0\0", 10);
        return parts;
    }();
    const std::vector<std::pair<std::string, PngParts>> cases = {
        {"a transparent colour",
         [&] {
             PngParts parts{.width = 3, .height = 2, .colorType = 2, .before = {{"tRNS", std::string(6, '\0')}}};
             parts.rows = randomRows(3, 2, 3, {0}, random);
             return parts;
         }()},
        {"a palette", palette},
        {"sixteen bits",
         [&] {
             PngParts parts{.width = 2, .height = 2, .colorType = 6, .depth = 16};
             // Eight bytes a pixel: four channels of two bytes each.
             parts.rows = randomRows(2, 2, 8, {1}, random);
             return parts;
         }()},
        {"an unknown filter", rgba({.width = 5, .height = 3, .rows = randomRows(5, 3, 4, {2, 9}, random)})},
        {"a row too few", rgba({.width = 5, .height = 4, .rows = randomRows(5, 3, 4, {1}, random)})},
        {"a row too many", rgba({.width = 5, .height = 3, .rows = randomRows(5, 4, 4, {1}, random)})},
        {"a wrong checksum",
         rgba({.width = 6, .height = 2, .damage = [](std::string& packed) { packed.back() ^= 1; }})},
        {"its end cut off", rgba({.width = 6, .height = 2, .damage = [](std::string& packed) { packed.resize(8); }})},
    };
    for (const auto& [what, parts] : cases) {
        const std::string file = pngFile(parts);
        std::vector<std::uint8_t> plain(std::size_t(parts.width) * parts.height * 4);
        EXPECT_FALSE(decodePlainPng(file, parts.width, parts.height, plain)) << what;
        EXPECT_FALSE(decodePlainPngRows(file, parts.width, parts.height, [](std::span<const std::uint8_t>) {})) << what;
        // Holds for both outcomes: the same pixels if the full decoder reads the file, or both
        // empty if it refuses.
        EXPECT_EQ(decodedOrEmpty(file), fullyDecoded(file)) << what;
    }
    // The full decoder reads a stream whose checksum is wrong; so does the game, as it always has.
    EXPECT_FALSE(fullyDecoded(pngFile(cases[6].second)).empty());
}

TEST(Bitmap, SurvivesEncodingAndResizesWithoutBleedingHiddenColour) {
    Bitmap picture(2, 2, Color32(255, 0, 0, 0));
    picture.setPixel(1, 0, Color::blue);
    const Bitmap decoded = Bitmap::decode(picture.encodePng());
    EXPECT_TRUE(std::ranges::equal(decoded.bytes(), picture.bytes()));
    // Only the blue pixel is opaque, so the clear red ones must add nothing. A plain mean of the
    // four would give a red of 255 * 3 / 4 = 191.
    EXPECT_EQ(decoded.resized(1, 1).pixel(0, 0).r, 0);
    EXPECT_THROW(decoded.cropped({1, 1}, {2, 1}), InvalidArgument);

    // Rows packed as differences must come back exactly, through wrap-around and every channel.
    Bitmap varied(37, 5);
    // The product wraps past 255 almost at once, and the slow term at / 7 keeps the pattern from
    // repeating every 256 bytes.
    for (std::size_t at = 0; at < varied.bytes().size(); ++at) varied.bytes()[at] = std::uint8_t(at * 151 + at / 7);
    EXPECT_TRUE(std::ranges::equal(Bitmap::decode(varied.encodePng()).bytes(), varied.bytes()));
}

TEST(Bitmap, RefusesDamagedAndOversizedFiles) {
    const std::string whole = Bitmap(16, 16, Color::red).encodePng();
    std::string huge = whole;
    // The signature, the chunk's length and its type take 16 bytes, so the width lies at 16 to 19
    // and the height at 20 to 23. Each turns from 16 into 0x7f10 = 32528, which would need about
    // 4.2 GB of pixels.
    huge[18] = huge[22] = 0x7f; // The second byte from the end of its width and of its height.
    // Nothing at all, another format's signature, a PNG that stops right after its width, one that
    // stops past its header, the huge one, and the mere start of a JPEG.
    for (const std::string& file : {std::string(), std::string("GIF89a"), whole.substr(0, 20), whole.substr(0, 50),
                                    huge, std::string("\xff\xd8\xff\xe0 cut short")})
        EXPECT_THROW(Bitmap::decode(file), InvalidPicture);
}

} // namespace
} // namespace tidelark
