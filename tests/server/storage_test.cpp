#include "platform/files.h"
#include "server/game/records/stored_player.h"
#include "server/storage/account_store.h"
#include "server/storage/packer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tidelark::server {
namespace {

// The size of a document is not stored, and one that deflates far finds its room as the first that did not.
TEST(StorageTest, ADocumentUnpacksWholeWhateverItsSizeAndDamagedRefuses) {
    Packer packer;
    for (const std::size_t size : {0, 10, 100'000, 3'000'000}) {
        std::string document(size, 'a');
        for (std::size_t index = 0; index < size; index += 97) document[index] = char('a' + index % 26);
        EXPECT_EQ(packer.unpackInPlace(packer.pack(document)), document) << size;
    }
    const auto packed = packer.pack(std::string(5000, 'b'));
    EXPECT_THROW(packer.unpackInPlace(packed.substr(0, packed.size() / 2)), IoError);
    auto damaged = packed;
    damaged[2] = char(~damaged[2]);
    EXPECT_THROW(packer.unpackInPlace(damaged), IoError);
    EXPECT_EQ(packer.unpackInPlace(packed), std::string(5000, 'b'));

    EXPECT_EQ(packer.unpackInPlace(packer.pack(std::string(Packer::MAX_DOCUMENT_SIZE, 'c'))).size(),
              Packer::MAX_DOCUMENT_SIZE);
    EXPECT_THROW(packer.unpackInPlace(packer.pack(std::string(Packer::MAX_DOCUMENT_SIZE + 1, 'c'))), IoError);
}

// The store keeps the players it has read, so what it answers must still be what the file holds.
TEST(StorageTest, APlayerReadsBackAsTheFileHoldsIt) {
    const TemporaryFolder folder;
    AccountStore store(folder.path());
    const auto coins = [&](AccountStore& from) { return from.loadPlayer("a")["coins"]; };
    store.savePlayer("a", {{"coins", 1}});

    {
        auto undone = store.transaction();
        store.savePlayer("a", {{"coins", 2}});
        EXPECT_EQ(coins(store), 2);
    }
    EXPECT_EQ(coins(store), 1);

    {
        auto outer = store.transaction();
        store.savePlayer("a", {{"coins", 3}});
        {
            auto inner = store.transaction();
            store.savePlayer("a", {{"coins", 4}});
        }
        EXPECT_EQ(coins(store), 3);
        outer.commit();
    }
    EXPECT_EQ(coins(store), 3);
    AccountStore reopened(folder.path());
    EXPECT_EQ(coins(reopened), 3);

    store.deletePlayer("a");
    EXPECT_TRUE(store.loadPlayer("a").isNull());
    EXPECT_TRUE(AccountStore(folder.path()).loadPlayer("a").isNull());
}

TEST(StorageTest, AStatementRunsAgainWithOtherTexts) {
    const TemporaryFolder folder;
    AccountStore store(folder.path());
    for (const char* id : {"a", "b", "c"}) store.addToken(std::string("token-") + id, id);
    EXPECT_EQ(store.findUserByToken("token-b"), "b");
    EXPECT_EQ(store.findUserByToken("token-a"), "a");
    EXPECT_EQ(store.findUserByToken("token-d"), std::nullopt);
    EXPECT_EQ(store.findUserByToken("token-c"), "c");
}

// A folder of an older server holds its players as text, with nothing beside them to find them by.
TEST(StorageTest, AFolderOfAnOlderServerReadsAsItWasWritten) {
    const TemporaryFolder folder;
    {
        Database old(folder.path() / "players.sqlite");
        old.run("CREATE TABLE players (id TEXT PRIMARY KEY, document TEXT NOT NULL)");
        old.run("INSERT INTO players VALUES ('a', ?)", {R"({"user":{"referrals":{"code":"ab12cd34"},"coins":5}})"});
    }
    AccountStore store(folder.path());
    EXPECT_EQ(store.loadPlayer("a").atPath("user.coins"), 5);
    EXPECT_EQ(store.findUserByReferralCode("AB12cd34"), "a");

    store.savePlayer("b", {{"user", {{"referrals", {{"code", "ee99ff00"}}}}}});
    EXPECT_EQ(AccountStore(folder.path()).findUserByReferralCode("EE99FF00"), "b");
    EXPECT_EQ(store.findUserByReferralCode(""), std::nullopt);
    EXPECT_EQ(store.database().run("SELECT typeof(document) FROM players WHERE id = 'b'"), "blob")
        << "a document is stored packed";
}

// A record read within a transaction is parsed into the store's arena, which is let go of all at once when nothing
// holds a record or lease of it any more: at the commit, or the undo, when no player made of it is left.
TEST(StorageTest, ARecordLivesInTheArenaUntilTheLastThatHoldsItIsGone) {
    const TemporaryFolder folder;
    AccountStore store(folder.path());
    const auto& arena = store.recordArena();
    store.savePlayer("a", {{"user", {{"name", "a name long enough to be allocated"}, {"rods", Json::array({1, 2})}}}});
    // The one written is kept as it was made until a commit.
    store.transaction().commit();
    EXPECT_EQ(arena.used(), 0u);

    Json copy;
    std::shared_ptr<const Json> held;
    {
        auto turn = store.transaction();
        const auto record = store.findPlayer("a");
        ASSERT_TRUE(record);
        EXPECT_GT(arena.used(), 0u);
        EXPECT_EQ(record->resource(), &arena);
        EXPECT_EQ((*record)["user"]["rods"].items().get_allocator().resource(), &arena);
        EXPECT_EQ(store.findPlayer("a"), record) << "parsed once";
        copy = store.loadPlayer("a");
        EXPECT_EQ(copy["user"]["rods"].items().get_allocator().resource(), std::pmr::get_default_resource());
        held = store.findPlayer("a");
        turn.commit();
    }
    const auto releases = arena.releases();
    EXPECT_GT(arena.used(), 0u) << "a record still held keeps the arena past the commit";
    {
        const auto lease = store.leaseRecords();
        held.reset();
        EXPECT_EQ(arena.releases(), releases) << "and so does a lease";
    }
    EXPECT_EQ(arena.used(), 0u);
    EXPECT_EQ(arena.releases(), releases + 1);
    EXPECT_EQ(copy["user"]["name"], "a name long enough to be allocated");

    {
        auto undone = store.transaction();
        EXPECT_EQ((*store.findPlayer("a"))["user"]["rods"].size(), 2u);
    }
    EXPECT_EQ(arena.used(), 0u) << "an undone transaction lets go of it too";
    EXPECT_EQ(arena.releases(), releases + 2);
}

// Reads that no commit follows, such as the web's, are let go of a bound's worth at a time, arena and all: one read
// kept the arena held as the others were let go, and so it grew by every record read until the next commit.
TEST(StorageTest, RecordsReadWithoutACommitKeepTheArenaBounded) {
    const TemporaryFolder folder;
    AccountStore store(folder.path());
    const auto& arena = store.recordArena();
    for (int player = 0; player < 300; ++player)
        store.savePlayer(fmt::format("p{}", player), {{"user", {{"name", std::string(2000, 'n')}}}});
    store.transaction().commit();
    const auto releases = arena.releases();
    std::size_t most = 0;
    for (int player = 0; player < 300; ++player) {
        EXPECT_EQ(storedUserOf(store.loadPlayer(fmt::format("p{}", player)))["name"].text().size(), 2000u);
        most = std::max(most, arena.used());
    }
    EXPECT_GT(arena.releases(), releases);
    EXPECT_LT(most, 100 * 2000u) << "a hundred records' worth is past what a bound of them holds";
}

} // namespace
} // namespace tidelark::server
