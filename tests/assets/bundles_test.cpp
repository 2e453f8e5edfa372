/*
 * Exercises how asset bundles are downloaded, resumed, cancelled, read and cleaned up at start-up.
 * Tests queue server faults with spoil, load the note or a batch of bundles, and then judge by the
 * requests sent, the files left on the device and the errors reported. Tests of start-up behaviour
 * change the release or the stored files and then restart the game. The transfer tests run over
 * both plain HTTP and TLS; the others use the fixture's usual route.
 */
#include "engine/content/resources.h"
#include "platform/phone/device.h"
#include "tests/assets/asset_test.h"

namespace tidelark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Bundles = AssetTest;

/// Runs once over plain HTTP and once over TLS.
class BundleTransfers : public AssetTest, public testing::WithParamInterface<const char*> {
protected:
    std::string serverUrl() const override {
        return GetParam() == std::string_view("Tls") ? host->secureUrl() : host->plainUrl();
    }
};

INSTANTIATE_TEST_SUITE_P(Over, BundleTransfers, testing::Values("Plain", "Tls"),
                         [](const auto& route) { return route.param; });

TEST_P(BundleTransfers, AnAssetLoadsWithItsDependenciesWhichAreDownloadedOnce) {
    // A path that the release contains is expanded to its full key; one it does not contain comes
    // back unchanged, without the extension.
    EXPECT_EQ(AssetManager::constructAssetPath(false, "river/Note", ".txt"), noteKey);
    EXPECT_EQ(AssetManager::constructAssetPath(false, "lake/Note", ".txt"), "lake/Note");

    // Starts a second load of the same asset that overlaps with loadNote. The device is kept awake
    // until the downloads end.
    const auto alongside = assets->loadAsync<TextAsset>(noteKey);
    EXPECT_EQ(phone<Device>().sleepTimeout(), Device::NEVER_SLEEP);
    EXPECT_EQ(loadNote()->text, "note");
    EXPECT_TRUE(waitFor(alongside));
    // The legend was never requested; it is available because its bundle came in as a dependency
    // of "river".
    EXPECT_EQ(loadResource<TextAsset>("shared/Legend")->text, "legend");
    // Each bundle counts once, although two loads wanted them.
    EXPECT_EQ(assets->bytesDownloaded(), assets->getSizesOfBundles({river, shared}));
    EXPECT_EQ(phone<Device>().sleepTimeout(), Device::SYSTEM_SLEEP_SETTING);

    restart();
    waitFor(assets->loadBundleForScene("gorge"));
    EXPECT_TRUE(Scenes::load("gorge"));
    // Requests from before the restart are counted too, so one means that the second session used
    // the files already on the device.
    EXPECT_THAT(rangesAskedOf(river), SizeIs(1));
    EXPECT_THAT(rangesAskedOf("manifest_1.json"), SizeIs(1));
}

TEST_P(BundleTransfers, ACutDownloadResumesByRangeOrStartsOverWhenTheServerIgnoresIt) {
    spoil({river, Fault::Cut, 100});
    spoil({shared, Fault::Cut, 60});
    // Applies to the second request for "shared": the server answers "bytes=60-" with the whole
    // file. Appending that to the 60 bytes already held would give a file 60 bytes too long, so
    // the client has to start over.
    spoil({shared, Fault::IgnoreRange});

    EXPECT_TRUE(loadNote());
    EXPECT_THAT(rangesAskedOf(river), ElementsAre("", "bytes=100-"));
    EXPECT_THAT(rangesAskedOf(shared), ElementsAre("", "bytes=60-"));
    for (const auto& bundle : {river, shared})
        EXPECT_EQ(readFile(AssetPaths::getDownloadedBundlePath(bundle)), readFile(hosted / bundle));
}

TEST_P(BundleTransfers, ADownloadThatKeepsFailingOrStandsStillIsGivenUpAndLeavesNoBundle) {
    // The third number is both how many faulty answers are queued and how many requests are
    // expected. One attempt more would get a good file and the load would succeed; one fewer would
    // fail the count and leave a fault for the next case.
    const struct {
        Fault fault;
        int amount;
        int requests;
        const char* reason;
    } cases[] = {{Fault::Short, 1, 4, "sizes dont match"},
                 {Fault::Cut, 1, 5, "Request Finished with Error!"},
                 {Fault::Status, 503, 1, "Status Code: 503"},
                 {Fault::StallMidway, 100, 1, "Timed Out"}};
    for (const auto& [fault, amount, requests, reason] : cases) {
        // The ranges are gathered from every request recorded so far, so each case needs an empty
        // list.
        http.requests.clear();
        spoil({river, fault, amount, requests});
        EXPECT_FALSE(loadNote());
        EXPECT_THAT(failures.at(0).toString(), HasSubstr(reason));
        EXPECT_THAT(rangesAskedOf(river), SizeIs(requests));
        EXPECT_FALSE(isOnDevice(river));
        failures.clear();
    }
    // Having given up earlier does not stop a new request once the faults are used up.
    EXPECT_TRUE(loadNote());
}

TEST_P(BundleTransfers, ACorruptDependencyIsNeverUsedAndIsFetchedAgainInTheSameSession) {
    // The damage is in the dependency alone; the note's own bundle arrives intact, yet the load
    // must fail.
    spoil({shared, Fault::Corrupt});
    EXPECT_FALSE(loadNote());
    EXPECT_FALSE(isOnDevice(shared));
    EXPECT_TRUE(loadNote());
}

TEST_F(Bundles, OneThatOpensButHoldsADamagedSceneIsFetchedAgain) {
    waitFor(assets->downloadBundles({river, shared}));
    const Path file = AssetPaths::getDownloadedBundlePath(river);
    const std::string entry = "gorge.template";
    std::string bytes = readFile(file);
    // XOR with a nonzero value always changes the byte and keeps the file's length, so a
    // comparison of sizes would not notice.
    bytes[bytes.find(entry) + entry.size() + 4] ^= 0x55; // An entry's data follows its name.
    writeFileAtomically(file, bytes);

    waitFor(assets->loadBundleForScene("gorge"));
    // Loading the bundle succeeds; the damage shows only when the scene itself is read. The
    // restart that follows must replace the file.
    EXPECT_THROW(Scenes::load("gorge"), IoError);
    restart();
    waitFor(assets->loadBundleForScene("gorge"));
    EXPECT_TRUE(Scenes::load("gorge"));
}

TEST_F(Bundles, ABlockingLoadOutlastsANetworkErrorAndSharesABundleWithAnAsynchronousOne) {
    spoil({river, Fault::Cut, 100});
    const auto asynchronous = assets->loadAsync<TextAsset>(noteKey);
    const auto note = assets->load<TextAsset>(noteKey);
    EXPECT_EQ(note->text, "note");
    EXPECT_EQ(waitFor(asynchronous), note);
    // One request that was cut and one that resumed it: the blocking load joined the running
    // download and sent none of its own.
    EXPECT_THAT(rangesAskedOf(river), SizeIs(2));
    // The key names a bundle whose reading has begun. Left set, it would make the next start
    // delete that bundle.
    EXPECT_FALSE(preferences().has(AssetManager::lastAttemptedAssetBundleLoadKey));
}

TEST_F(Bundles, ABlockingLoadFailsWhenAnotherBatchCancelsIt) {
    // The stalled transfer keeps the blocking load waiting, so that it can end only by being
    // cancelled.
    spoil({river, Fault::Stall});
    // The release has no bundle of this name, so the batch fails and takes the other downloads
    // with it.
    const auto doomed = assets->downloadBundles({"missing"});
    EXPECT_FALSE(assets->load<TextAsset>(noteKey));
    EXPECT_TRUE(doomed.isRejected());
    // Two requests failed, but a single error is announced.
    EXPECT_THAT(failures, SizeIs(1));
    EXPECT_TRUE(loadNote());
}

TEST_F(Bundles, APauseDropsTheWaitingResendAndTheDownloadStartsOver) {
    spoil({river, Fault::Cut, 100});
    const auto batch = assets->downloadBundles({river});
    // Once this text is in the log, the cut has been noticed and the resend is waiting for its
    // time.
    pumpUntil([&] { return wholeLog().find("Will retry") != std::string::npos; });

    assets->downloads().pauseAllDownloads();
    // A second pause must not count the download twice: the next line still reports 1. Called with
    // false, resuming sends nothing, so no request goes out in the following five seconds.
    assets->downloads().pauseAllDownloads();
    EXPECT_EQ(assets->downloads().resumeAllDownloads(false), 1);
    runSeconds(5);
    EXPECT_THAT(rangesAskedOf(river), SizeIs(1));

    assets->downloads().resumeAllDownloads(true);
    EXPECT_EQ(waitFor(batch), "All Done - downloaded 1 bundles");
    // The second request has no range: after a pause the 100 bytes already received are not
    // reused.
    EXPECT_THAT(rangesAskedOf(river), ElementsAre("", ""));
}

TEST_F(Bundles, ACancelDropsTheWaitingResend) {
    spoil({river, Fault::Cut, 100});
    assets->downloadBundles({river}).done();
    pumpUntil([&] { return wholeLog().find("Will retry") != std::string::npos; });

    assets->downloads().cancelBundleDownloads();
    EXPECT_FALSE(assets->downloadsActive());
    // Time for the waiting resend to go out, had the cancel left it in place.
    runSeconds(5);
    EXPECT_THAT(rangesAskedOf(river), SizeIs(1));
    EXPECT_EQ(phone<Device>().sleepTimeout(), Device::SYSTEM_SLEEP_SETTING);
}

TEST_F(Bundles, NamesInSubfoldersAreToldApart) {
    // The names differ only in their folder. Each file holds its own name as content, so a mix-up
    // on the device would show when it is read back.
    const BundleNames names{"north/fish", "south/fish"};
    for (const auto& name : names) {
        writeFileAtomically(hosted / name, name);
        // The size must match the hosted file, which is as long as the name.
        manifest->deployedBundles[name] = {name, std::ssize(name)};
    }
    release(2);
    restart();
    waitFor(assets->downloadBundles(names));
    for (const auto& name : names) EXPECT_EQ(readFileIfExists(AssetPaths::getDownloadedBundlePath(name)), name);
}

TEST_F(Bundles, ANameThatLeavesTheFolderTouchesNoFile) {
    const auto victim = testPlatform.folder.path() / "victim";
    writeFileAtomically(victim, "precious");
    // Tries an absolute path, which replaces the folder when std::filesystem appends it, and a
    // relative one that climbs out. Each gets a release id of its own, 2 and then 3, so that the
    // restart takes up the changed manifest.
    for (int id = 2; const std::string& name : {victim.string(), std::string("../../../victim")}) {
        manifest->deployedBundles[name] = {name};
        manifest->assetToBundleMap["trap"] = name;
        release(id++);
        // Start-up deletes the bundle named here, so this tests the deletion as well as the two
        // ways of loading below.
        preferences().setString(AssetManager::lastAttemptedAssetBundleLoadKey, name);
        restart();
        EXPECT_FALSE(waitFor(assets->loadAsync<TextAsset>("trap")));
        EXPECT_FALSE(assets->load<TextAsset>("trap"));
        EXPECT_EQ(readFile(victim), "precious");
    }
    EXPECT_THAT(rangesAskedOf("victim"), IsEmpty());
}

TEST_F(Bundles, AManifestThatPutsAnAssetInNoListedBundleIsRefused) {
    // Maps an asset to a bundle that is missing from the list of deployed ones.
    manifest->assetToBundleMap["trap"] = "unlisted";
    manifest->saveManifest(AssetPaths::createLocalManifestPath());
    const auto kept = BundleManifest::loadManifestFile(AssetPaths::createLocalManifestPath());
    // The saved manifest had id 1; a refused one comes back empty with id 0.
    EXPECT_EQ(kept->manifestId, 0);
    EXPECT_THAT(kept->getDependenciesForAssetPath("trap"), IsEmpty());

    // The same manifest, now fetched from the server: start-up must refuse it there too and is
    // left without a valid one.
    release(2);
    restart();
    EXPECT_FALSE(AssetManager::isManifestValid());
}

TEST_F(Bundles, AStartDeletesWhatANewReleaseDropsAndWhatWasBeingRead) {
    loadNote();
    writeFileAtomically(AssetPaths::bundleFolder() / "old.tmp", "");
    // Simulates a session that ended while "shared" was being read. Such a bundle is suspect and
    // goes at the next start, while "river" stays.
    preferences().setString(AssetManager::lastAttemptedAssetBundleLoadKey, shared);
    release(2);
    restart();
    EXPECT_EQ(AssetManager::getManifestId(), 2);
    EXPECT_TRUE(isOnDevice(river));
    EXPECT_FALSE(isOnDevice(shared) || isOnDevice("old.tmp"));
}

TEST_F(Bundles, ReadsThatSucceededRightBeforeARestartLeaveTheirBundle) {
    ASSERT_TRUE(loadNote());
    for (int read = 0; read < 3; ++read) ASSERT_TRUE(assets->load<TextAsset>(noteKey));
    // Follows the reads with no frames in between, so a key that was still waiting to be cleared
    // would cost the bundle.
    restart();
    EXPECT_TRUE(isOnDevice(river));
    EXPECT_FALSE(preferences().has(AssetManager::lastAttemptedAssetBundleLoadKey));
}

TEST_F(Bundles, AnUnreachableHostKeepsTheManifestButAnUnreachableReleaseIsFatal) {
    release(2);
    // The file that names the current release cannot be read, so the client goes on with manifest
    // 1 from the device.
    spoil({"/release", Fault::Status, 500, 2});
    restart();
    EXPECT_EQ(AssetManager::getManifestId(), 1);

    const auto announcements = eventHub().registerPublisher<DLCManifestUpdatedEvent>(assets);
    runFrames();
    announcements.publishEvent().done();
    runFrames();
    EXPECT_TRUE(waitFor(assets->ensureCorrectManifest()));

    release(3);
    // Here the client learns that release 3 is current but gets its manifest damaged both times.
    // It must not fall back to the older one.
    spoil({"manifest_3", Fault::Corrupt, 0, 2});
    restart();
    EXPECT_FALSE(AssetManager::isManifestValid());
}

TEST_F(Bundles, KeptTextsGoOnlyWhenTheBuildOrItsTextsChange) {
    // Writes a text table to the device, restarts and tells whether start-up left it there.
    const auto survivesRestart = [&] {
        const auto table = AssetPaths::persistentLocFilesPath() / "en.lang";
        writeFileAtomically(table, "{}");
        restart();
        return exists(table);
    };
    EXPECT_TRUE(survivesRestart());
    // Stands for a different build, which makes the kept table outdated.
    AssetSettings::gitHash += "1";
    EXPECT_FALSE(survivesRestart());
    writeFileAtomically(content / "resources/Data/Localization/en.lang", R"({"a": "b"})");
    EXPECT_FALSE(survivesRestart());
    // The start before this one recorded the new texts, so with nothing changed since then the
    // table stays.
    EXPECT_TRUE(survivesRestart());
}

} // namespace
} // namespace tidelark
