// The index of pictures kept from URLs, as it lies on the device: perhaps cut short or damaged.
#include "assets/streamed/streamed_asset_db.h"
#include "assets/streamed/streamed_assets.h"
#include "engine/runtime/runtime.h"
#include "engine/time/instant.h"
#include "tests/support/test_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tidelark;
    static TestPlatform platform;
    // The index's writes wait for a frame's start and its saves for a delay, which the frames at the end of each input
    // give them. The runtime then forgets what is left: else a wait of each input stays, until the run runs out of
    // memory.
    Runtime runtime;
    const Path folder = platform.folder.path() / "cache";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const Path index = folder / StreamedAssets::streamedAssetDBFilename;
    writeFileAtomically(index, {reinterpret_cast<const char*>(data), size});
    writeFileAtomically(folder / "kept.png", "picture");

    {
        StreamedAssetDB db(index);
        db.exists(folder / "kept.png");
        db.update(folder / "kept.png");
        db.prune(Duration::fromDays(14));
    }
    // What it wrote, it must read again once it is closed (its workers write later), and a file just used stays.
    StreamedAssetDB reread(index);
    if (!reread.exists(folder / "kept.png") || !std::filesystem::exists(folder / "kept.png")) std::abort();
    reread.prune(Duration::zero());
    // Else they pile up, and land in the next input's folder.
    for (int frame = 0; frame < 3; ++frame) runtime.frame(1);
    return 0;
}
