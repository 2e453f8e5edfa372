#include "engine/async/error_reporting.h"
#include "engine/async/workers.h"
#include "engine/object/scope_guard.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/packed_texture.h"

#include <gtest/gtest.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include <algorithm>
#include <atomic>
#include <random>

namespace tidelark {
namespace {

const Color32 orange{240, 90, 60, 255};

#if __has_feature(address_sanitizer)
std::atomic<bool> watchingTheHeap = false;
std::atomic<std::int64_t> mostOnTheHeap = 0;

void onAllocation(const volatile void*, std::size_t) {
    if (!watchingTheHeap) return;
    const auto now = std::int64_t(__sanitizer_get_current_allocated_bytes());
    for (std::int64_t most = mostOnTheHeap; now > most;)
        if (mostOnTheHeap.compare_exchange_weak(most, now)) return;
}
#endif

/// How far the heap grew at most while `run` ran, threads and the graphics driver included. Only the sanitizer's
/// allocator tells each allocation as it happens.
std::optional<std::int64_t> heapGrowthWhile(const std::function<void()>& run) {
#if __has_feature(address_sanitizer)
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(onAllocation, [](const volatile void*) {});
    if (!hooked) return std::nullopt;
    const auto before = std::int64_t(__sanitizer_get_current_allocated_bytes());
    mostOnTheHeap = before;
    watchingTheHeap = true;
    run();
    watchingTheHeap = false;
    return mostOnTheHeap - before;
#else
    run();
    return std::nullopt;
#endif
}

TEST(PackedTexture, GivesItsPixelsAsOftenAsAskedAndHoldsThemOnlyOnRequest) {
    const auto texture = textureFromFile(Bitmap(512, 300, orange).encodePng(), {});
    EXPECT_EQ(texture->size(), Vector2Int(512, 300));
    EXPECT_EQ(pixelsOf(*texture).pixel(511, 299), orange);
    EXPECT_EQ(pixelsOf(*texture).pixel(511, 299), orange);
    EXPECT_TRUE(texture->bitmap().empty());
    keepPixels(*texture);
    EXPECT_EQ(texture->bitmap().pixel(511, 299), orange);
}

TEST(PackedTexture, ReportsDamageWhenItsPixelsAreWanted) {
    int reports = 0;
    const ErrorObserver observer([&](const Error&, ErrorSource) { ++reports; });
    const auto texture = textureFromFile(Bitmap(1024, 1024, orange).encodePng().substr(0, 100), {});
    EXPECT_EQ(pixelsOf(*texture).size(), Vector2Int(1024, 1024));
    EXPECT_EQ(reports, 1);
}

// A journey's frames do not wait on the clock, so a picture still unpacking could hold a load there for any number of
// seconds of game time: there the frame that asks for it has it.
TEST(PackedTexture, IsUnpackedAheadAtOnceWhereWorkersRunAtTheFrameBoundary) {
    const ScopeGuard restore([mode = workerMode()] { setWorkerMode(mode); });
    setWorkerMode(WorkerMode::FrameBoundary);
    const auto texture = textureFromFile(Bitmap(2048, 2048, orange).encodePng(), {});
    EXPECT_TRUE(unpackAhead(*texture));
    EXPECT_EQ(pixelsOf(*texture).pixel(2047, 2047), orange);
}

// Shrunk, each pixel is the mean of what it covers, with the colours weighed by opacity: clear blue beside opaque red
// gives a part-clear red, not purple. The same holds for a picture small enough to be unpacked at once.
TEST(PackedTexture, ShrunkToAScaleIsTheMeanOfWhatEachPixelCovers) {
    for (const Vector2Int& size : {Vector2Int(400, 300), Vector2Int(200, 100)}) {
        Bitmap pixels(size.x, size.y, Color32{0, 0, 255, 0});
        pixels.paste(Bitmap(size.x / 2 + 1, size.y, Color32{255, 0, 0, 255}), {0, 0});
        const auto texture = textureFromFile(pixels.encodePng(), {}, {}, 0.75f);
        SCOPED_TRACE(size.x);
        ASSERT_EQ(texture->size(), size * 3 / 4);
        const Bitmap shrunk = pixelsOf(*texture);
        const int edge = size.x * 3 / 8;
        EXPECT_EQ(shrunk.pixel(edge - 1, 10), (Color32{255, 0, 0, 255}));
        EXPECT_EQ(shrunk.pixel(edge, 10), (Color32{255, 0, 0, 191}));
        EXPECT_EQ(shrunk.pixel(edge + 1, 10).a, 0);
    }
    EXPECT_THROW(textureFromFile(Bitmap(8, 8, orange).encodePng(), {}, {}, 1.5f), InvalidArgument);
}

// A large picture is shrunk a row at a time as it is read. One that only the full decoder reads, here for a wrong
// checksum at the end of its pixels, is shrunk after it is read whole, to the same pixels.
TEST(PackedTexture, ShrunkAsItIsReadAsIfReadWhole) {
    std::mt19937 random(5);
    Bitmap pixels(701, 389);
    for (std::uint8_t& byte : pixels.bytes()) byte = std::uint8_t(random());
    const std::string file = pixels.encodePng();
    std::string damaged = file;
    // The file ends in the pixels' checksum, their chunk's and the closing chunk.
    damaged[damaged.size() - 12 - 4 - 1] ^= 1;
    for (const bool premultiply : {true, false}) {
        SCOPED_TRACE(premultiply);
        const auto streamed = textureFromFile(file, {.premultiply = premultiply}, {}, 0.75f);
        const auto whole = textureFromFile(damaged, {.premultiply = premultiply}, {}, 0.75f);
        ASSERT_EQ(streamed->size(), Vector2Int(526, 292));
        ASSERT_EQ(whole->size(), streamed->size());
        EXPECT_TRUE(std::ranges::equal(pixelsOf(*streamed).bytes(), pixelsOf(*whole).bytes()));
    }
}

// A large picture never lies whole in memory beside what is kept of it: a location's land was 10 MB at its full size
// beside its shrunk copy, and each downloaded picture twice its size as it went to the card.
TEST(PackedTexture, ALargePictureIsNeverHeldWholeOnItsWayIn) {
    constexpr std::int64_t whole = 1000 * 1000 * 4;
    const std::string file = Bitmap(1000, 1000, orange).encodePng();
    Ref<Texture> shrunk;
    const auto shrinking = heapGrowthWhile([&] {
        shrunk = textureFromFile(file, {}, {}, 0.75f);
        EXPECT_EQ(pixelsOf(*shrunk).pixel(749, 749), orange);
    });
    if (!shrinking) GTEST_SKIP() << "the heap is measured under the sanitizer";
    EXPECT_LT(*shrinking, whole) << "its shrunk pixels are 0.56 of it";

    GraphicsContext::require();
    const auto drawn = textureFromFile(file, {.filter = TextureFilter::Nearest});
    ASSERT_TRUE(isPacked(*drawn));
    const auto sending = heapGrowthWhile([&] { GpuTexture::of(*drawn); });
    EXPECT_LT(*sending, whole * 3 / 2) << "a software driver's copy is the picture's size";
}

} // namespace
} // namespace tidelark
