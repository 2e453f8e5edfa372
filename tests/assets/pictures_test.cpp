#include "assets/asset_util.h"
#include "assets/streamed/streamed_assets.h"
#include "engine/describe/describe.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/packed_texture.h"
#include "engine/render/rendering.h"
#include "engine/ui/graphics/image.h"
#include "tests/assets/asset_test.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {
namespace {

struct UserLoginCommand : ClientCommand {
    struct Params {};
};

struct UpdateUserProfileImageCommand : ClientCommand {
    struct Params {
        Base64Bytes pngBytes;
    };
    struct Result {
        SocialUserInfo updatedSocialInfo;
    };
};

} // namespace

DESCRIBE(UpdateUserProfileImageCommand::Params) {
    FIELD(pngBytes);
}

DESCRIBE(UpdateUserProfileImageCommand::Result) {
    FIELD(updatedSocialInfo);
}

namespace {

using testing::SizeIs;
using testing::StartsWith;

class Pictures : public AssetTest {
protected:
    static std::string pngOfWidth(int width) { return Bitmap(width, 2, Color::white).encodePng(); }

    std::string hostPicture(const std::string& name, int width) {
        writeFileAtomically(hosted / name, pngOfWidth(width));
        return AssetPaths::createBundleUrl(name);
    }

    static Handle<WebImage> makeWebImage() {
        const auto node = Node::create("Portrait");
        node->addComponent<Image>();
        return node->addComponent<WebImage>();
    }
};

TEST_F(Pictures, OneThatTheServerHandsOutLoadsOverTls) {
    secondsPerFrame = 0.0002;
    waitFor(addAccountsAndConnection()->login(SNID::ANONYMOUS_DEVICE, {}));
    pumpUntil([&] { return connected(); });
    waitFor(runCommand<UserLoginCommand>());
    const auto url = waitFor(runCommand<UpdateUserProfileImageCommand>({{pngOfWidth(5)}}))->updatedSocialInfo.imageUrl;
    ASSERT_THAT(url, StartsWith("http:"));

    const auto portrait = makeWebImage();
    waitFor(portrait->setImageUrl(url));
    EXPECT_THAT(http.requests.back().url, StartsWith("https:"));
    EXPECT_EQ(portrait->image->sprite()->texture->width(), 5);
}

TEST_F(Pictures, AWebImageShowsOnlyWhatItWasLastAskedFor) {
    const auto portrait = makeWebImage();
    portrait->defaultImage = makeRef<Sprite>(Texture::white());
    const auto superseded = portrait->setImageUrl(hostPicture("first.png", 3));
    waitFor(portrait->setImageUrl(hostPicture("second.png", 4)));
    waitFor(assets->loadTexture(host->secureUrl() + "/content/android/first.png"));
    EXPECT_TRUE(superseded.isPending());
    EXPECT_EQ(portrait->currentAssignedTexture()->width(), 4);

    waitFor(portrait->setImageUrl(AssetPaths::createBundleUrl("missing.png")));
    EXPECT_EQ(portrait->image->sprite(), portrait->defaultImage);
    EXPECT_EQ(portrait->setImageUrl("").error().message(), "Could not find image - imageUrl is EMPTY");
}

// The pictures of rows flung past are not fetched once nothing waits for them, so that those of the rows now in view
// come next. What another caller or a prefetch still waits for is fetched, and one let go of comes when asked again.
TEST_F(Pictures, ADownloadThatNobodyWaitsForAnyLongerIsNotStarted) {
    std::vector<std::string> urls;
    std::vector<Handle<WebImage>> rows;
    for (int index = 0; index < 10; ++index) {
        urls.push_back(hostPicture(fmt::format("row{}.png", index), index + 1));
        rows.push_back(makeWebImage());
        rows.back()->setImageUrl(urls.back()).catch_(noOwner, [] {}).done();
    }
    const auto alsoAwaited = assets->loadTexture(*rows[2]->imageUrl);
    const auto prefetched = hostPicture("prefetched.png", 20);
    assets->prefetchTextureIfNeeded(prefetched);
    for (int index = 0; index < 8; ++index) rows[index]->setToDefaultImage();

    const auto& cache = assets->streamedAssets();
    ASSERT_TRUE(pumpUntil([&] {
        return rows[8]->currentAssignedTexture() && rows[9]->currentAssignedTexture() &&
               cache.isStreamedAssetCached(prefetched);
    }));
    std::vector<std::string> asked;
    for (const auto& request : http.requests)
        if (request.url.ends_with(".png")) asked.push_back(request.url.substr(request.url.rfind('/') + 1));
    EXPECT_THAT(asked, testing::ElementsAre("row2.png", "row8.png", "row9.png", "prefetched.png"));
    EXPECT_EQ(waitFor(alsoAwaited)->width(), 3);
    EXPECT_FALSE(rows[2]->currentAssignedTexture());

    waitFor(rows[0]->setImageUrl(urls[0]));
    EXPECT_EQ(rows[0]->currentAssignedTexture()->width(), 1);
}

TEST_F(Pictures, AUrlIsFetchedOnceAndKeptUntilUnusedForTwoWeeks) {
    EXPECT_EQ(StreamedAssets::computeGuidHashFor("abc"), "98500190-d23c-b04f-d696-3f7d28e17f72");
    const auto url = hostPicture("a.png", 3);
    const auto alongside = assets->loadTexture(url);
    EXPECT_EQ(waitFor(assets->loadTexture(url)), waitFor(alongside));
    // The picture and then the index are written by workers.
    const auto index = AssetPaths::assetDataPath() / "streamedAssetsDB.dat";
    EXPECT_TRUE(pumpUntil([&] { return exists(index) && file_size(index) == 57u; }));

    for (const auto& [days, requests] : {std::pair(13, 1), {13, 1}, {15, 2}}) {
        testPlatform.clock.advance(Duration::fromDays(days).totalSeconds());
        restart();
        EXPECT_EQ(waitFor(assets->loadTexture(url))->width(), 3);
        EXPECT_THAT(rangesAskedOf("a.png"), SizeIs(requests));
    }
}

// A cache keeps the pictures of closed screens; their copies on the card go once a scene unloads, and come back from
// their files when they are drawn again. What a loaded screen holds stays, shown or hidden, and so do small pictures.
TEST_F(Pictures, OnlyWhatLoadedScenesHoldKeepsItsCopyOnTheCard) {
    GraphicsContext::require();
    const auto packed = [](Color color) { return textureFromFile(Bitmap(300, 300, color).encodePng(), {}); };
    const auto cached = packed(Color::red), shown = packed(Color::green), hidden = packed(Color::blue);
    const auto small = textureFromFile(pngOfWidth(8), {});
    ASSERT_TRUE(isPacked(*cached));
    ASSERT_FALSE(isPacked(*small));
    Node::create("Shown")->addComponent<Image>()->setSprite(makeRef<Sprite>(shown));
    const auto panel = Node::create("Panel");
    panel->addComponent<RawImage>()->setTexture(hidden);
    panel->setActive(false);
    for (const auto& texture : {cached, shown, hidden, small})
        ASSERT_TRUE(pumpUntil([&] { return Rendering::prepare(*texture); }));

    waitFor(AssetUtil::cleanupAssets("test"));
    EXPECT_FALSE(GpuTexture::isCurrent(*cached));
    for (const auto& texture : {shown, hidden, small}) EXPECT_TRUE(GpuTexture::isCurrent(*texture));

    ASSERT_TRUE(Rendering::prepare(*cached));
    EXPECT_TRUE(GpuTexture::isCurrent(*cached));
    EXPECT_EQ(pixelsOf(*cached).pixel(150, 150), Color32(Color::red));
}

// A large picture that only the memory still holds goes from the card soon after its screen lets go of it, with no
// scene unloaded: a widget that shows one tournament after another left each on the card. Small ones stay.
TEST_F(Pictures, OneLetGoOfLeavesTheCardSoonAfter) {
    GraphicsContext::require();
    const auto host = [&](const std::string& name, int side) {
        writeFileAtomically(hosted / name, Bitmap(side, side, Color::white).encodePng());
        return waitFor(assets->loadTexture(AssetPaths::createBundleUrl(name)));
    };
    const auto kept = host("kept.png", 300);
    Handle<Texture> large = host("large.png", 300), small = host("small.png", 8);
    ASSERT_TRUE(isPacked(*large));
    ASSERT_FALSE(isPacked(*small));
    const auto keeping = Node::create("Kept")->addComponent<Image>();
    keeping->setSprite(makeRef<Sprite>(kept));
    std::vector<Handle<Image>> leaving;
    for (const auto& texture : {large, small}) {
        leaving.push_back(Node::create("Left")->addComponent<Image>());
        leaving.back()->setSprite(makeRef<Sprite>(texture.retain()));
    }
    for (const Texture* texture : {kept.get(), large.get(), small.get()})
        ASSERT_TRUE(pumpUntil([&] { return Rendering::prepare(*texture); }));

    for (const auto& image : leaving) image->setSprite(nullptr);
    ASSERT_TRUE(large);
    EXPECT_TRUE(pumpUntil([&] { return !GpuTexture::isCurrent(*large); }));
    EXPECT_TRUE(GpuTexture::isCurrent(*kept));
    EXPECT_TRUE(GpuTexture::isCurrent(*small));
    EXPECT_EQ(pixelsOf(*large).pixel(150, 150), Color32(Color::white));
}

// A small picture decodes to many times its file's bytes, so the memory counts what pictures hold decoded and on the
// card, and lets go of those used least recently; a long list of pictures costs no more than a short one.
TEST_F(Pictures, TheMemoryKeepsTheRecentlyUsedPicturesWithinItsBudget) {
    // Four megabytes each on the card, from files of a few kilobytes.
    const std::string png = Bitmap(1024, 1024, Color::white).encodePng();
    const auto picture = [&](int index) {
        const auto name = fmt::format("p{}.png", index);
        writeFileAtomically(hosted / name, png);
        return AssetPaths::createBundleUrl(name);
    };
    const StreamedAssets& cache = assets->streamedAssets();
    std::vector<Handle<Texture>> loaded;
    constexpr int count = 10;
    for (int index = 0; index < count; ++index) loaded.emplace_back(waitFor(assets->loadTexture(picture(index))));
    EXPECT_LE(cache.memoryCacheBytes(), AssetSettings::MAX_ASSET_CACHE_SIZE);
    const std::size_t kept = cache.memoryCacheCount();
    ASSERT_EQ(kept, 6u);
    EXPECT_FALSE(loaded.front());
    const std::size_t oldest = count - kept;
    ASSERT_TRUE(loaded[oldest]);

    // Used again, the oldest stays when the next one comes, and the one after it goes.
    const auto requests = http.requests.size();
    EXPECT_EQ(waitFor(assets->loadTexture(picture(int(oldest)))).get(), loaded[oldest].get());
    EXPECT_EQ(http.requests.size(), requests);
    waitFor(assets->loadTexture(picture(count)));
    EXPECT_TRUE(loaded[oldest]);
    EXPECT_FALSE(loaded[oldest + 1]);
    EXPECT_EQ(cache.memoryCacheCount(), kept);

    // One let go of is read again from its file on the device.
    EXPECT_EQ(waitFor(assets->loadTexture(picture(0)))->width(), 1024);
    EXPECT_THAT(rangesAskedOf("p0.png"), SizeIs(1));
}

TEST_F(Pictures, AFailedAnswerIsNeverCached) {
    const auto url = hostPicture("a.png", 3);
    for (const auto fault : {Fault::Status, Fault::Corrupt, Fault::Cut}) {
        spoil({"a.png", fault, fault == Fault::Status ? 403 : 10});
        EXPECT_FALSE(waitFor(assets->loadTexture(url)));
        EXPECT_FALSE(exists(StreamedAssets::getStreamedAssetEncodedFilePath(url)));
    }
    EXPECT_TRUE(waitFor(assets->loadTexture(url)));
}

} // namespace
} // namespace tidelark
