#include "engine/content/asset_bundle.h"
#include "engine/templates/instantiate.h"
#include "tests/support/engine_test.h"
#include "tools/common/disk.h"
#include "tools/content/content_folders.h"

namespace tidelark {
namespace {

struct BuiltContentTest : EngineTest {
    static void loadAllIn(const std::filesystem::path& folder) {
        for (const auto& file : filesBelow(folder)) {
            const std::string path = file.lexically_relative(folder).replace_extension();
            if (file.extension() == ".asset") EXPECT_NO_THROW(loadResource<Asset>(path)) << path;
            if (file.extension() == ".template")
                EXPECT_NO_THROW(cloneDormant(*loadResource<Template>(path)->prototype)) << path;
        }
    }

    const std::filesystem::path output = ContentFolders::ofGame().output;
};

// The content build checks names and kinds. What a loader has against an asset shows only here.
TEST_F(BuiltContentTest, EveryTemplateAndDataAssetLoads) {
    loadAllIn(output / "resources");
    for (const auto& file : filesBelow(output / "host/android")) {
        const std::string name = file.filename();
        if (!name.starts_with("location_")) continue;
        const AssetBundle bundle(file);
        loadAllIn(output / "bundled" / name.substr(0, name.rfind('_')));
    }
}

} // namespace
} // namespace tidelark
