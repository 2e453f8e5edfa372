/*
 * Checks how the game data is fetched, saved on the device, read back and turned into derived
 * values. A fetch sends the hash of the saved copy, and a reply without a document means that this
 * copy still holds. The copy and its hash are separate files, and both must be usable for the hash
 * to be sent. Requests are counted from the start of a test, so the order of loads and refreshes
 * matters.
 */
#include "platform/codec/compression.h"
#include "tests/services/player_session.h"

namespace tidelark {

namespace {

class GameDataTest : public PlayerSession {
protected:
    // Null when the client sent no hash, which asks for the whole document.
    Json sentHash(size_t request) { return Json::parse(testPlatform.http.requests.at(request).body)["shaHash"]; }
    Ref<GlobalGameData> refresh() { return await(gameDataService->getGlobalGameData(true)); }

    const Path dataFile = testPlatform.folder.path() / "GlobalGataData";
    const Path hashFile = testPlatform.folder.path() / "GlobalGataData_shahash";
};

TEST_F(GameDataTest, IsSavedAndThenReadFromTheDevice) {
    const auto events = record<GlobalGameDataEvent>();
    loadGameData();
    EXPECT_TRUE(sentHash(0).isNull());
    EXPECT_EQ(Json::parse(decompress(readFile(dataFile))), Json::parse(SAMPLE_GAME_DATA));
    EXPECT_EQ(readFile(hashFile), R"({"shaHash":"hash-1","clientVersion":"1.02.01"})");
    EXPECT_TRUE(gameDataService->getGlobalGameData(false).isResolved());

    // The reply has no document, so the four fish come from the copy already held.
    answerGameData({});
    EXPECT_EQ(refresh()->fish.size(), 4u);
    EXPECT_EQ(sentHash(1), "hash-1");
    EXPECT_EQ(testPlatform.http.requests.size(), 2u);
    settle();
    EXPECT_EQ(events->size(), 3u);

    // The hash still matches but the client version does not, so the copy is passed over and the
    // next request sends no hash.
    writeFileAtomically(hashFile, R"({"shaHash": "hash-1", "clientVersion": "1.01.00"})");
    loadGameData();
    EXPECT_TRUE(sentHash(2).isNull());
    gameDataService->deletePersistedGameData();
    EXPECT_FALSE(exists(dataFile) || exists(hashFile));
}

TEST_F(GameDataTest, ACorruptCopyIsFetchedAgain) {
    loadGameData();
    // A cut-off stream, and two that unpack well but hold no usable document. Sending the old hash
    // for these could leave the client without data.
    for (const std::string& damaged : {readFile(dataFile).substr(0, 40), compress("{}"), compress("null")}) {
        writeFileAtomically(dataFile, damaged);
        answerGameData({});
        loadGameData(R"({"maxFishCatchPerDay": 9})");
        EXPECT_TRUE(sentHash(testPlatform.http.requests.size() - 1).isNull());
        EXPECT_EQ(Json::parse(decompress(readFile(dataFile)))["maxFishCatchPerDay"], 9);
    }
}

TEST_F(GameDataTest, AFailedFetchKeepsTheEarlierDocument) {
    loadGameData();
    const auto earlier = cachedGameData();
    // The document arrives but cannot be read, and must not replace the earlier one.
    answerGameData(changed(SAMPLE_GAME_DATA, R"({"lureUpgrades": null})"));
    EXPECT_THROW(refresh(), JsonError);

    removeFile(dataFile);
    answerGameData({});
    EXPECT_THROW(refresh(), Exception);
    // One request is the load, one the first refresh, and two the last refresh, which finds its
    // file gone and gets no document either time.
    EXPECT_EQ(testPlatform.http.requests.size(), 4u);
    EXPECT_EQ(cachedGameData(), earlier);
}

TEST_F(GameDataTest, DerivedValues) {
    // The unknown flag is dropped without stopping the load. "ten" also loads, and fails when
    // medalsRequired() reads it as a number.
    loadGameData(R"({"featureFlags": ["UNHEARD_OF", "DISABLE_H2H"], "settings": {"medalsRequired": "ten"},
                     "fish": {"a": {"id": "fish_1_12"}, "b": {"id": "fish_1x"}, "c": {"id": "7"}}})");
    const auto data = cachedGameData();
    EXPECT_EQ(data->featureFlags, OrderedSet<FeatureFlag>{FeatureFlag::DISABLE_H2H});
    // The order is the number at the end of the id: fish_1_12 gives 12 and "7" gives 7, while
    // fish_1x ends in no number and gives 0.
    EXPECT_EQ(std::tuple(data->fish["a"]->orderId, data->fish["b"]->orderId, data->fish["c"]->orderId),
              std::tuple(12, 0, 7));
    const auto& ladder = data->lureUpgrades[RarityType::common];
    EXPECT_EQ(ladder[0]->nextLevelLureUpgradeConfig->currentChance, 35);
    EXPECT_EQ(ladder[2]->highestLevelLureUpgradeConfig, ladder[2]);
    EXPECT_THROW(data->medalsRequired(), InvalidArgument);
    EXPECT_THROW(data->minReelCompletePercent(), KeyNotFound);
}

} // namespace

} // namespace tidelark
