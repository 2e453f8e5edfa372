/*
 * Checks against the local server that the first location needs no download, that others become
 * loadable after theirs, and that a chosen language is fetched and stored.
 */
#include "gameplay/data/fish_data_manager.h"
#include "tests/gameplay/data/game_assets_test.h"

namespace tidelark {
namespace {

TEST_F(GameAssets, OnlyTheFirstLocationIsBuiltInAndEveryAssetOfAnotherIsInItsDownload) {
    const auto assets = GameAssetManager::instance();
    EXPECT_TRUE(assets->downloadInitialBootAssets("location_1").isResolved());

    for (const std::string location : {"location_2", "location_3"}) {
        for (const auto& path : assets->getDLCAssetsForLocation(location))
            EXPECT_TRUE(assets->hasBundleFor(path)) << path;
        const auto download = assets->downloadInitialBootAssets(location);
        // Has to be read before waiting, while the download is still running.
        EXPECT_TRUE(assets->downloadingAssets);
        waitFor(download);
        EXPECT_FALSE(assets->downloadRequiredForAssets(assets->getDLCAssetsForLocation(location)));
        // Loading a rod goes further than the check above: the downloaded bundle must also yield
        // an asset of the right type.
        EXPECT_TRUE(assets->load<RodData>(FishDataManager::getRodAssetName(location, 1)));
    }
}

TEST_F(GameAssets, AChosenLanguageIsLoadedAndKept) {
    waitFor(GameLocManager::instance()->setLanguage("br"));
    // The two codes differ: "br" is what is asked for and names the stored file, while the system
    // language reads "pt".
    EXPECT_EQ(GameLocManager::instance()->currentSystemLanguage(), "pt");
    EXPECT_EQ(translate("auth.delete-account.email.subject"), "Pedido de exclusão da minha conta");
    EXPECT_TRUE(exists(LocManager::persistedFolder() / "br.lang"));
}

} // namespace
} // namespace tidelark
