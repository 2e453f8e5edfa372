/*
 * Loads what the content build has written, from the resources folder and from the bundles of the
 * locations, to find assets that pass the build but that a loader rejects. A failure names the
 * path and does not stop the run, so one run lists all of them.
 */
#include "engine/content/asset_bundle.h"
#include "engine/render/model/mesh_renderer.h"
#include "tests/support/engine_test.h"
#include "tests/support/inline_template.h"
#include "tools/common/disk.h"
#include "tools/content/content_folders.h"

namespace tidelark {
namespace {

struct BuiltContentTest : EngineTest {
    static void loadAllIn(const std::filesystem::path& folder) {
        for (const auto& file : filesBelow(folder)) {
            // Resources are named by their path below the folder, without the extension.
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
        // The bundle stays open until the end of the loop's body, while the assets that belong to
        // it are loaded.
        const AssetBundle bundle(file);
        // Cuts the name at its last underscore: a file "location_1_x" belongs to the folder
        // "location_1".
        loadAllIn(output / "bundled" / name.substr(0, name.rfind('_')));
    }
}

TEST_F(BuiltContentTest, ATemplateAddsToTheNodesOfItsModel) {
    const auto fish = instantiateYaml(R"(
model: location_1/Fish/roach_model
parts:
  body: {SkinnedMeshRenderer: {sortingOrder: 3}, children: [{name: Hook}]}
)");
    const auto renderers = fish->getComponentsInChildren<SkinnedMeshRenderer>();
    // The template's renderer must merge with the one on the model's body. A count of two would
    // mean that it was added beside it.
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers[0]->sortingOrder, 3);
    EXPECT_TRUE(renderers[0]->node()->findChild("Hook"));
    // The joints must point into this copy and not into the shared model.
    EXPECT_TRUE(renderers[0]->joints.at(0)->isDescendantOf(fish));
}

} // namespace
} // namespace tidelark
