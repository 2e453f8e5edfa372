// A command's records, and its player's working copies of them, live in the store's arena, which is let go of once the
// command is done with them. What leaves the command must not be in it: under the address sanitizer the arena frees
// every allocation at the release, so a value left in it is a use after free where the server sends it.
#include "server/commands/command.h"
#include "server/world.h"
#include "tests/server/test_client.h"

#include <cstring>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace tidelark::server {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view NOTE = "a text too long to be kept inside the value that holds it";

/// Whether the value was made in the arena of the records of the command that runs.
bool inArena(const World& world, const Json& value) {
    return value.resource() == &world.accounts.recordArena();
}

/// Answers, and pushes to the caller's session and to every session of the player, made in the arena from the
/// player's record, as a rule makes them that moves a member out of the record or builds on its allocator.
Json answerFromTheRecord(Call& call) {
    auto& player = call.player;
    const bool inPlace = inArena(call.world, player.user) && inArena(call.world, player.notes) &&
                         inArena(call.world, *call.world.accounts.findPlayer(player.id));
    const auto made = [&](std::string_view topic) {
        Json message(std::allocator_arg, player.user.get_allocator());
        message["topic"] = topic;
        message["wallet"] = player.user["wallet"];
        message["note"] = NOTE;
        return message;
    };
    call.pushTo(player.id, made("everywhere"));
    call.pushes.push_back(made("here"));
    auto answer = made("answer");
    answer["inPlace"] = inPlace && inArena(call.world, answer);
    return answer;
}
const Command answeringFromTheRecord{"RecordArenaTestCommand", answerFromTheRecord};

// A block is aligned as far as an ordinary value needs; a value that asks for more is given it all the same, and room
// for all its bytes past the padding.
TEST(RecordArenaAlignmentTest, EachAllocationIsAlignedAsAskedWithAllItsRoom) {
    RecordArena arena;
    const auto lease = arena.lease();
    for (const std::size_t alignment : {8, 1, 64, 16, 4096, 2, 128}) {
        auto* memory = arena.allocate(40, alignment);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % alignment, 0u) << alignment;
        std::memset(memory, 1, 40);
    }
}

// Under the address sanitizer what is let go of is freed at once, as on the heap, so that an item read after its array
// has grown, or a member after it is erased, is a report within the command too.
TEST(RecordArenaSanitizedTest, WhatIsLetGoOfIsFreedAtOnce) {
#if __has_feature(address_sanitizer)
    RecordArena arena;
    const auto lease = arena.lease();
    Json record(std::allocator_arg, &arena);
    auto& rods = record["rods"];
    rods.append(NOTE);
    const void* first = rods.items().data();
    for (int rod = 0; rod < 8; ++rod) rods.append(rod);
    EXPECT_FALSE(__sanitizer_get_ownership(first)) << "the array's first room, left when it grew";
    EXPECT_TRUE(__sanitizer_get_ownership(rods.items().data()));
    EXPECT_EQ(rods.items().front(), NOTE);
#else
    GTEST_SKIP() << "Only the address sanitizer frees each allocation apart";
#endif
}

class RecordArenaTest : public ServerTest {
protected:
    void SetUp() override {
        start({.debugCommands = true});
        ASSERT_EQ(client->connect(), "CREATED");
        me = std::string(succeed("UserLoginCommand").atPath("user.id").text());
    }

    World& world() { return (*host)->world(); }
    const RecordArena& arena() { return world().accounts.recordArena(); }

    std::string me;
};

TEST_F(RecordArenaTest, WhatACommandSendsOfItsRecordsOutlivesTheirArena) {
    const auto released = arena().releases();
    const auto wallet = value("wallet");
    ASSERT_TRUE(wallet.isObject());
    const auto answer = succeed("RecordArenaTestCommand");
    EXPECT_TRUE(answer["inPlace"].flag()) << "the record, the player's copy of it and the answer made of it";
    EXPECT_GT(arena().releases(), released);
    EXPECT_EQ(arena().used(), 0u);

    EXPECT_EQ(answer["wallet"], wallet);
    EXPECT_EQ(answer["note"], NOTE);
    for (const auto* topic : {"here", "everywhere"}) {
        const auto found =
            std::ranges::find_if(client->messages, [&](const Json& each) { return each["topic"] == topic; });
        ASSERT_NE(found, client->messages.end()) << topic;
        EXPECT_EQ((*found)["wallet"], wallet) << topic;
        EXPECT_EQ((*found)["note"], NOTE) << topic;
    }
}

// Held by every player made of it, and let go of at every turn whether it is committed or undone, so that it never
// grows past its first block.
TEST_F(RecordArenaTest, TheArenaIsLetGoOfEveryTurnAndNeverWhileAPlayerHoldsIt) {
    auto& server = host->server();
    const auto coins = value("wallet.virtual").integer();
    const auto earn = [&] {
        server.changePlayerOf(me, [&](Player& player) {
            player.earn("Virtual", 1);
            const auto released = arena().releases();
            // An inner commit lets go of the records the store parsed, not of what the player made of them.
            world().accounts.transaction().commit();
            EXPECT_EQ(arena().releases(), released);
            EXPECT_GT(arena().used(), 0u);
            EXPECT_TRUE(inArena(world(), player.user));
            EXPECT_EQ(player.user["wallet"]["virtual"], coins + 1);
            player.earn("Virtual", -1);
        });
    };
    for (int turn = 0; turn < 20; ++turn) {
        SCOPED_TRACE(turn);
        const auto released = arena().releases();
        const bool undone = turn % 4 == 3;
        if (undone) server.faults().failedTurns = 1;
        bool more = true;
        EXPECT_EQ(server.runTurn([&] {
            earn();
            earn();
            return std::exchange(more, false);
        }),
                  !undone);
        EXPECT_GT(arena().releases(), released);
        EXPECT_EQ(arena().used(), 0u);
        EXPECT_LE(arena().blocks(), 1u);
    }
    EXPECT_EQ(value("wallet.virtual"), coins);
}

} // namespace
} // namespace tidelark::server
