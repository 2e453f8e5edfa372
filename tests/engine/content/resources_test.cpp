/*
 * Checks that resources are found by path, shared and released, and that bundles built by
 * buildRelease serve their assets and refuse damaged bytes. The fixture writes a small content
 * folder into a temporary place and sets up a Platform that points there. Bundle tests call
 * release, which builds from that folder and returns the manifest, and then open or compare what
 * was built.
 */
#include "engine/content/asset_bundle.h"
#include "engine/json/json.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_platform.h"
#include "tools/content/bundles/release.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

using testing::HasSubstr;

constexpr std::string_view noteKey = "Assets/PostLaunchResources/OnDemand/_Resources/river/Note.txt";

/// Stands for a part of another asset of its file, as a clip is of its model.
struct Part : Asset {
    std::string bytesSeen;
};
// The last list names the extensions whose files are looked for but not read, so the loader gets
// empty bytes for them.
const AssetLoader<Part> partLoader({".part"},
                                   [](const AssetSource& source) {
                                       const auto part = makeRef<Part>();
                                       part->bytesSeen = source.bytes;
                                       return part;
                                   },
                                   {".part"});

struct ResourcesTest : EngineTest {
    ResourcesTest() {
        writeFileAtomically(content / "resources/Data/hello.txt", "hello");
        writeFileAtomically(content / "secret.txt", "secret");
        writeFileAtomically(content / "bundled/river/river/Note.txt", "note");
        writeFileAtomically(content / "bundled/river/aa/bb.txt", "");
        // With separateRoots the children A and B become the scene's roots, which is why loading
        // gorge gives two.
        writeFileAtomically(content / "bundled/river/gorge.template",
                            R"({"name":"gorge","separateRoots":true,"children":[{"name":"A"},{"name":"B"}]})");
    }

    Json release() {
        buildRelease(content);
        // The manifest's name contains an id that is kept in a file of its own, so that file has
        // to be read first.
        return Json::parse(readFile(host / ("manifest_" + readFile(host / "com.belvane.tidelarka") + ".json")));
    }
    Path bundleFile() { return host / release()["assetToBundle"]["gorge"].asString(); }

    // Order matters here: content, host and withContent are initialized from the members above
    // them, and withContent is given the clock and connections of outside.
    TestPlatform outside;
    Path content = outside.folder.path() / "content";
    Path host = content / "host/android";
    Platform withContent{
        {.dataFolder = outside.folder.path(), .contentFolder = content}, outside.clock, outside.http, outside.sockets};
};

TEST_F(ResourcesTest, AnAssetIsSharedUntilNobodyUsesIt) {
    Ref<TextAsset> hello = loadResource<TextAsset>("Data/hello");
    releaseUnusedResources();
    EXPECT_EQ(loadResource<TextAsset>("Data/hello.txt"), hello);
    // The exchange drops the last strong reference held by the test. The handle does not keep the
    // asset, so the next release frees it.
    const Handle<TextAsset> watched = std::exchange(hello, nullptr);
    releaseUnusedResources();
    EXPECT_FALSE(watched);
}

TEST_F(ResourcesTest, AFileThatALoaderDoesNotReadIsOnlyLookedFor) {
    writeFileAtomically(content / "resources/Data/pike.part", "a megabyte of model");
    EXPECT_EQ(loadResource<Part>("Data/pike#swim")->bytesSeen, "");
    EXPECT_FALSE(findResource<Part>("Data/perch#swim"));
}

TEST_F(ResourcesTest, APathStaysInItsRootAndAMissingOneNamesWhatWasTried) {
    // secret.txt does exist one level above the resources folder, so these lookups fail because of
    // the path and not for lack of a file.
    for (const std::string& path : std::vector<std::string>{"../secret", "Data/../../secret", content / "secret", ""})
        EXPECT_FALSE(findResource<TextAsset>(path)) << path;
    EXPECT_THAT([] { loadResource<TextAsset>("Data/gone"); },
                testing::ThrowsMessage<ContentNotFound>(HasSubstr(content / "resources/Data/gone.txt")));
}

TEST_F(ResourcesTest, ABundleServesItsAssetsAndScenesWhileItIsOpen) {
    const auto bundle = makeRef<AssetBundle>(bundleFile());
    const auto note = bundle->load<TextAsset>(noteKey);
    EXPECT_EQ(note->text, "note");
    EXPECT_EQ(findResource<TextAsset>("river/Note"), note);
    EXPECT_EQ(Scenes::load("gorge")->roots().size(), 2u);

    bundle->unload();
    EXPECT_FALSE(findResource<TextAsset>("river/Note"));
    EXPECT_THROW(Scenes::load("gorge"), ContentNotFound);
}

TEST_F(ResourcesTest, ANewReleaseIsMadeOnlyWhenABundleChanges) {
    const Json first = release();
    const auto& [name, entry] = first["deployedBundles"].members().at(0);
    EXPECT_EQ(entry["size"], file_size(host / name));
    // Building again from unchanged content gives an equal manifest, its id included.
    EXPECT_EQ(release(), first);

    writeFileAtomically(content / "bundled/river/river/Note.txt", "NOTE");
    const Json second = release();
    EXPECT_GT(second["manifestId"].asInt(), first["manifestId"].asInt());
    // A changed note changes the bundle's name too, so the old name is no longer listed.
    EXPECT_FALSE(second["deployedBundles"].contains(name));
}

TEST_F(ResourcesTest, ADamagedOrHostileBundleFailsToLoad) {
    const Path file = bundleFile();
    const std::string sound = readFile(file);
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string bytes = sound;
        // The search resumes at the place just replaced, so the new text must not contain the old
        // one or the loop would not end. Both paths used below have nine characters, which leaves
        // the other bytes where they were.
        for (size_t at = 0; (at = bytes.find(from, at)) != std::string::npos;) bytes.replace(at, from.size(), to);
        return bytes;
    };
    std::string flipped = sound;
    // The path has 14 characters, so this flips the lowest bit of the second byte after it.
    flipped[sound.find("river/Note.txt") + 15] ^= 1;
    for (const std::string& bytes : {sound.substr(0, sound.size() / 2), replaced("aa/bb.txt", "../bb.txt"), flipped}) {
        writeFileAtomically(file, bytes);
        EXPECT_THROW(makeRef<AssetBundle>(file)->load<TextAsset>(noteKey), IoError);
    }
}

} // namespace
} // namespace tidelark
