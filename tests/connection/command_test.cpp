/*
 * Tests how commands are queued, sent and settled, with the test answering in the server's place.
 * Commands go out through runCommand, wait in the queue when a limit is reached, and settle once
 * their answer has been read and its sideband applied. Refusals travel one of two ways: as a
 * published event collected in failures, or as a rejection when the command's type asks for it.
 * The last test builds a queue by itself to see what a new run sends again.
 */
#include "connection/commands/command_queue.h"
#include "connection/sideband.h"
#include "engine/async/combinators.h"
#include "engine/describe/describe.h"
#include "tests/connection/scripted_session.h"

#include <gmock/gmock.h>

namespace tidelark {

struct SidebandData : ISidebandData {
    int coins = 0;
};
DESCRIBE(SidebandData) {
    FIELD(coins);
}

namespace {

// Has to exist before an answer carries a sideband, since it makes SidebandData known as the type
// to read it into.
const SidebandRegistration<SidebandData> registration;

struct ReadCommand : NonTransactionCommand {};

struct BuyCommand : ClientCommand {
    struct Params {
        bool mustArrive = false;
    };
    struct Result {
        int count = 0;
    };
    // Decided for each command from its parameters, so two purchases of one type can differ in
    // whether they are stored.
    static bool isPersistent(const Params& params) { return params.mustArrive; }
};

/// A purchase whose refusal the caller shows.
struct PayCommand : ClientCommand {
    static constexpr bool callerHandlesRefusal = true;
};

} // namespace

DESCRIBE(BuyCommand::Params) {
    FIELD(mustArrive);
}
DESCRIBE(BuyCommand::Result) {
    FIELD(count);
}

namespace {

using enum RequestErrorCode;
using testing::ElementsAre;
using testing::IsEmpty;

struct Commands : EstablishedSession {
    /// The initials of the commands in flight.
    std::string inFlight() {
        std::string initials;
        // Takes the first letter of each type, so the command types used together in a test need
        // different initials.
        for (const Json& command : openCommands()) initials += command["type"].asString()[0];
        return initials;
    }

    template <class Event, class F>
    void subscribe(F handler) {
        // Every handler gets an owner of its own, which the fixture keeps so that the subscription
        // lasts as long as the test.
        eventHub().subscribe<Event>(subscribers.emplace_back(makeRef<Object>()), handler);
    }

    std::vector<Ref<Object>> subscribers;
};

// Eight go out: one purchase and seven reads, leaving two purchases and two reads waiting. A
// read's answer lets a read pass the waiting purchases. The purchase's answer lets the next
// purchase out, at the end of the list. Three more answered reads leave four, then the purchase,
// then the last read; the third purchase still waits for the second.
TEST_F(Commands, RunEightAtOnceAndOneTransactionWhichReadsOvertake) {
    for (int count = 0; count < 3; ++count) runCommand<BuyCommand>({}).done();
    for (int count = 0; count < 9; ++count) runCommand<ReadCommand>().done();
    EXPECT_EQ(inFlight(), "BRRRRRRR");
    EXPECT_FALSE(openCommands().back().contains("params"));
    answer("ReadCommand");
    EXPECT_EQ(inFlight(), "BRRRRRRR");
    answer("BuyCommand");
    EXPECT_EQ(inFlight(), "RRRRRRRB");
    for (int count = 0; count < 3; ++count) answer("ReadCommand");
    EXPECT_EQ(inFlight(), "RRRRBR");
}

TEST_F(Commands, ResolveOnlyAfterTheSidebandIsApplied) {
    std::vector<std::string> order;
    subscribe<SidebandDataUpdatedEvent>(
        [&](const SidebandDataUpdatedEvent& event) { order.push_back(std::to_string(event.sideband->coins)); });
    subscribe<ISidebandDataUpdatedEvent>([&] { order.push_back("framework"); });
    const auto bought = runCommand<BuyCommand>({});
    bought.then(noOwner, [&] { order.push_back("result"); }).done();
    answer("BuyCommand", R"({"count": 3})", R"({"coins": 40})");
    EXPECT_THAT(order, ElementsAre("40", "framework", "result"));
    EXPECT_EQ(bought.result()->count, 3);
}

TEST_F(Commands, RejectWhenTheAnswerCannotBeReadOrApplied) {
    // outcomeOf turns a rejection into a value, so the error can be read with result().
    const auto outcome = [&](const char* result, const char* sideband) {
        const auto bought = outcomeOf(runCommand<BuyCommand>({}));
        answer("BuyCommand", result, sideband);
        return bought.result();
    };
    EXPECT_TRUE(outcome(R"({"count": "three"})", "null").is<JsonError>());
    EXPECT_EQ(outcome("{}", R"({"coins": []})").toString().find("NonFatalException: Failed to parse sideband data."),
              0u);

    int served = 0;
    // The subscriber that throws comes first, so a count of 2 shows that the others were still
    // served. The command is rejected, but no service exception is published.
    subscribe<SidebandDataUpdatedEvent>([] { throw Exception("broken subscriber"); });
    subscribe<SidebandDataUpdatedEvent>([&] { ++served; });
    subscribe<ISidebandDataUpdatedEvent>([&] { ++served; });
    EXPECT_TRUE(outcome("{}", "{}").is<NonFatalException>());
    EXPECT_EQ(served, 2);
    EXPECT_THAT(failures, IsEmpty());
}

// The codes are matched by exact case, so user_suspended in lower case falls back to
// SERVICE_ERROR.
TEST_F(Commands, ThatTheServerFailsNeverSettleAndPublishTheReason) {
    const std::pair<const char*, RequestErrorCode> cases[] = {
        {R"({"result": null})", SERVICE_ERROR},
        {R"({"result": {}, "exception": {"errorCode": "UPGRADE_REQUIRED"}})", UPGRADE_REQUIRED},
        {R"({"exception": {"errorCode": "user_suspended"}})", SERVICE_ERROR},
        {R"({"exception": {"errorCode": "USER_SUSPENDED", "message": "soon"}})", USER_SUSPENDED},
        {R"({"exception": {"errorCode": "USER_SUSPENDED", "message": "2030-01-02T03:04:05Z"}})", USER_SUSPENDED},
    };
    for (const auto& [response, code] : cases) {
        const auto bought = runCommand<BuyCommand>({});
        // respond sets the whole body of the answer, where answer fills in only a result and a
        // sideband.
        respond("BuyCommand", Json::parse(response).members());
        EXPECT_TRUE(bought.isPending());
        EXPECT_EQ(failureCodes().back(), code) << response;
    }
    // These positions are those of the rows above, each of which adds one failure. A message that
    // is no date, such as "soon", leaves the end of the suspension empty.
    EXPECT_FALSE(failures.at(3).as<UserSuspendedException>()->suspendedUntilDT);
    EXPECT_EQ(failures.at(4).as<UserSuspendedException>()->suspendedUntilDT, Instant::parse("2030-01-02T03:04:05Z"));
}

TEST_F(Commands, ThatTheServerFailsRejectACallerWhoHandlesRefusalsAndTheNextOneRuns) {
    const auto paid = outcomeOf(runCommand<PayCommand>());
    respond("PayCommand", Json::parse(R"({"exception": {"errorCode": "INVALID_ITEM"}})").members());
    ASSERT_FALSE(paid.isPending());
    EXPECT_TRUE(paid.result().is<RequestException>());
    EXPECT_THAT(failures, IsEmpty());
    // Shows that the refused command has left the queue: this purchase goes out at once.
    runCommand<BuyCommand>({}).done();
    EXPECT_EQ(inFlight(), "B");
}

TEST_F(Commands, ThatArePersistentAreStoredUntilAnswered) {
    runCommand<BuyCommand>({.mustArrive = true}).done();
    runCommand<BuyCommand>({.mustArrive = false}).done();
    // A second Preferences reads the file itself, so the list is proved to be on disk while the
    // command is still open. Only the purchase with mustArrive is in it.
    EXPECT_EQ(Preferences(testPlatform.folder.path() / "preferences").getString("RESEND_COMMANDS"),
              R"([{"params":{"mustArrive":true},"type":"BuyCommand"}])");
    answer("BuyCommand");
    EXPECT_FALSE(preferences().has("RESEND_COMMANDS"));
}

TEST(CommandQueue, SendsTheLastRunsCommandsAgainAndDropsAnUnreadableList) {
    const TestPlatform platform;
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"([{"params": {}, "type": "BuyCommand"}])", {"ClientCommandRequest: BuyCommand"}},
        {R"({"type": "BuyCommand"})", {}},
        {"[{}]", {}},
    };
    for (const auto& [stored, expected] : cases) {
        preferences().setString("RESEND_COMMANDS", stored);
        std::vector<std::string> sent;
        // Building the queue is enough to send the stored commands. A readable list stays stored,
        // as nothing has answered it yet; an unreadable one is removed, so it is not tried again.
        const CommandQueue queue(
            {noOwner, [&](const Ref<ApplicationMessage>& request) { sent.push_back(request->toString()); }});
        EXPECT_EQ(sent, expected);
        EXPECT_EQ(preferences().has("RESEND_COMMANDS"), !expected.empty());
    }
}

} // namespace
} // namespace tidelark
