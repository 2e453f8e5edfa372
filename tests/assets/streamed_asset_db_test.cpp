// The index of pictures kept from URLs, as it lies on the device.
#include "assets/streamed/streamed_asset_db.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_platform.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

// A damaged index is read as far as it goes; what is marked used is on disk once the index is gone, even when its
// worker has not run.
TEST(StreamedAssetIndex, ADamagedIndexStartsOverAndKeepsWhatIsUsedOnceClosed) {
    TestPlatform platform;
    const Path folder = platform.folder.path() / "cache";
    const Path index = folder / "index.dat";
    const Path kept = folder / "kept.png";
    for (const std::string& damaged : {std::string(), std::string("\x01", 1), std::string("\x05\0\0\0\x03", 5)}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        writeFileAtomically(index, damaged);
        writeFileAtomically(kept, "picture");
        {
            StreamedAssetDB db(index);
            EXPECT_FALSE(db.exists(kept));
            db.update(kept);
        }
        StreamedAssetDB reread(index);
        EXPECT_TRUE(reread.exists(kept));
        reread.prune(Duration::fromDays(14));
        EXPECT_TRUE(std::filesystem::exists(kept));
    }
}

// Marks after a load change the instants that the file holds where they stand, and new names join them.
TEST(StreamedAssetIndex, MarksAfterALoadReachTheFileForOldAndNewNames) {
    TestPlatform platform;
    const Path folder = platform.folder.path() / "cache";
    const Path index = folder / "index.dat";
    std::string stored("\x02\0\0\0", 4);
    for (const std::string_view name : {"old.png", "stale.png"}) {
        stored.append(1, char(name.size())).append(name);
        stored.append(8, '\0'); // used at the start of 1970
    }
    stored.append(8, '\0');
    writeFileAtomically(index, stored);
    for (const char* name : {"old.png", "stale.png", "new.png"}) writeFileAtomically(folder / name, "picture");
    {
        StreamedAssetDB db(index);
        db.update(folder / "old.png");
        db.update(folder / "new.png");
        db.update(folder / "new.png");
    }
    StreamedAssetDB reread(index);
    reread.prune(Duration::fromDays(14));
    EXPECT_TRUE(std::filesystem::exists(folder / "old.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "new.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "stale.png"));
    EXPECT_FALSE(reread.exists(folder / "stale.png"));
}

struct StreamedAssetIndexTest : TestPlatform, EngineTest {};

// A list flung through many pictures marks a few a frame; the index is written for all of them together, soon after.
TEST_F(StreamedAssetIndexTest, MarksMadeTogetherAreWrittenOnceASecondOrTwoLater) {
    const Path index = folder.path() / "cache" / "index.dat";
    const auto picture = [&](int number) { return folder.path() / "cache" / fmt::format("{}.png", number); };
    StreamedAssetDB db(index);
    for (int number = 0; number < 60; ++number) {
        db.update(picture(number));
        runFrames();
    }
    EXPECT_FALSE(exists(index));
    ASSERT_TRUE(runUntil([&] { return exists(index); }, 2));

    const StreamedAssetDB reread(index);
    for (int number = 0; number < 60; ++number) EXPECT_TRUE(reread.exists(picture(number))) << number;
}

} // namespace
} // namespace tidelark
