// An asset manager, and the real local server with a small release: the bundle "river" needs the bundle "shared".
#pragma once

#include "assets/asset_manager.h"
#include "core/startup/startup_initializer_manager.h"
#include "tests/connection/loopback_test.h"
#include "tools/content/bundles/release.h"

namespace tidelark {

// The constructor builds and publishes release 1 before SetUp starts the game, so the first start
// already finds it. Tests then change the manifest, publish it under a new id with release and
// call restart to see how start-up reacts.
class AssetTest : public LoopbackTest {
protected:
    using Fault = server::HttpFault::Kind;
    // The key of bundled/river/river/Note.txt: the first "river" there names the bundle, the
    // second is part of the asset's path.
    static constexpr const char* noteKey = "Assets/PostLaunchResources/OnDemand/_Resources/river/Note.txt";

    AssetTest() {
        std::filesystem::create_directories(content);
        // The link must be made while contentFolder still names the original folder; the next line
        // redirects it to this test's own.
        std::filesystem::create_directory_symlink(serverOptions.contentFolder / "data", content / "data");
        serverOptions.contentFolder = content;
        secondsPerFrame = 0.05;

        writeFileAtomically(content / "bundled/river/river/Note.txt", "note");
        writeFileAtomically(content / "bundled/river/gorge.template", R"({"name":"gorge"})");
        writeFileAtomically(content / "bundled/shared/shared/Legend.txt", "legend");
        buildRelease(content);
        manifest = BundleManifest::loadEngineManifest(hosted / "catalog", hosted);
        river = *manifest->getBundlePath(noteKey);
        // Taken by position, so this relies on the release holding two bundles with "river" listed
        // first.
        shared = manifest->bundleNames().at(1);
        // Nothing in the files ties the two bundles together, so the dependency is entered by
        // hand. It must precede release, which saves the manifest.
        manifest->deployedBundles.at(river).dependencies = {shared};
        release(1);
    }

    // The setting is static and would otherwise carry over into later tests.
    ~AssetTest() override { AssetSettings::downloadStandstillSeconds = usualStandstillSeconds; }

    void SetUp() override {
        LoopbackTest::SetUp();
        waitForStartUp();
    }

    void addManagers() override {
        AssetSettings::assetUrlBase = AssetSettings::assetUrlManifestBase = platform().settings.contentUrl + "/";
        AssetSettings::bundleName = "release";
        AssetSettings::allowBlockingDownloading = true;
        // A transfer that stands still costs a test a second of real time.
        AssetSettings::downloadStandstillSeconds = 1;
        assets = Node::create("Assets")->addComponent<AssetManager>();
        // Download errors collect in failures, where tests read their reasons and clear them
        // between cases.
        assets->onDLCFailedToDownload.connect(assets, [this](const Error& error) { failures.push_back(error); });
    }

    void restart() {
        restartGame();
        waitForStartUp();
    }

    void waitForStartUp() {
        ASSERT_TRUE(pumpUntil([] { return StartupInitializerManager::instance()->finished(); }));
    }

    // Publishes the manifest under the given id: release(2) writes manifest_2.json, then puts "2"
    // in the file "release". The manifest goes first, so the id never points to a file that does
    // not exist yet.
    void release(int id) {
        manifest->manifestId = id;
        manifest->saveManifest(hosted / fmt::format("manifest_{}.json", id));
        writeFileAtomically(hosted / "release", fmt::format("{}\n", id));
    }

    // Queues a fault given as file, kind, amount and number of requests: {"/release", Status, 500,
    // 2} answers two requests with 500. Without a number it covers one request. Faults for the
    // same file apply in the order queued.
    void spoil(server::HttpFault fault) {
        host->with([&](server::Server& server) { server.faults().http.push_back(fault); });
    }

    /// The range that each request for it asked for; empty for the whole file.
    std::vector<std::string> rangesAskedOf(std::string_view file) const {
        std::vector<std::string> ranges;
        for (const auto& request : http.requests)
            if (request.url.ends_with(file)) ranges.push_back(request.headers.get("Range").value_or(""));
        return ranges;
    }

    // Null when the note or a bundle it needs could not be loaded.
    Ref<TextAsset> loadNote() { return waitFor(assets->loadAsync<TextAsset>(noteKey)); }
    static bool isOnDevice(const std::string& bundle) { return exists(AssetPaths::bundleFolder() / bundle); }

    // Read during construction, before addManagers lowers the setting, so the destructor can
    // restore it.
    const double usualStandstillSeconds = AssetSettings::downloadStandstillSeconds;
    // Must be declared before hosted, whose initializer uses it.
    Path content = testPlatform.folder.path() / "content";
    Path hosted = content / "host/android";
    Ref<BundleManifest> manifest;
    std::string river, shared;
    Handle<AssetManager> assets;
};

} // namespace tidelark
