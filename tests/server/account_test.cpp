/*
 * Tests the account commands of the server through clients that run in the same process: names,
 * pictures, phone verification and recovery, guest tokens, deletion and prepared players. Commands
 * go through the client's connection, and the results are read from the answers, from the player's
 * values or directly from the server's world. Time comes from a clock the tests move by hand, so
 * hours and days pass at once. Text messages land in a file in the data folder, from which the
 * tests read the codes.
 */
#include "platform/codec/base64.h"
#include "platform/codec/digest.h"
#include "server/accounts/phone_verification.h"
#include "server/game/prepared_player.h"
#include "server/world.h"
#include "tests/server/test_client.h"

#include <deque>

namespace tidelark::server {
namespace {

using AccountTest = ServerTest;

TEST_F(AccountTest, ARefusedNameSaysWhy) {
    logInAs("angler");
    // An empty error code means that the name is accepted. Spaces at the ends do not count: " a  "
    // is one letter and too short, while the last name is stored without them. The accepted name
    // has to stay last, because the loop expects the old name before each case.
    const std::pair<const char*, Json> cases[] = {
        {"A name that is far too long", "INVALID_MAX_SIZE_EXCEEDED"},
        {" a  ", "INVALID_MIN_SIZE"},
        {"Big BASTARD", "INVALID_PROFANE"},
        {"<b>Bold", "INVALID_CHARACTERS"},
        {"Big\nFish", "INVALID_CHARACTERS"},
        {"Big\x7f Fish", "INVALID_CHARACTERS"},
        {"Big\u0085Fish", "INVALID_CHARACTERS"},
        {"Big\u2028Fish", "INVALID_CHARACTERS"},
        {" Рибалка з Дніпра ", {}},
    };
    for (const auto& [name, errorCode] : cases) {
        // Read before each command, this shows that the refusal before it left the name as it was.
        EXPECT_EQ(value("username"), "Angler");
        EXPECT_EQ(succeed("UpdateUserNameCommand", {{"name", name}}).atPath("exception.errorCode"), errorCode) << name;
    }
    EXPECT_EQ(value("username"), "Рибалка з Дніпра");

    // The bidirectional controls, which turn the text after them around, and the characters of no width: with
    // either, a name could pass for another's.
    for (const char* unseen : {"\u202a", "\u202b", "\u202c", "\u202d", "\u202e", "\u2066", "\u2067", "\u2068", "\u2069",
                               "\u061c", "\u200e", "\u200f", "\u200b", "\u200c", "\u200d", "\u2060", "\ufeff"}) {
        // The character is tried inside the name and in front of it. In front it must be refused
        // too, not quietly trimmed away as a space would be.
        for (const auto& name : {std::string("Ang") + unseen + "ler", unseen + std::string("Angler")})
            EXPECT_EQ(succeed("UpdateUserNameCommand", {{"name", name}}).atPath("exception.errorCode"),
                      "INVALID_CHARACTERS")
                << name;
    }
    EXPECT_EQ(value("username"), "Рибалка з Дніпра");
}

TEST_F(AccountTest, APictureIsServedUntilItIsRemoved) {
    logInAs();
    const auto upload = [&](const std::string& bytes) {
        return succeed("UpdateUserProfileImageCommand", {{"pngBytes", encodeBase64(bytes)}});
    };
    // The lengths are given because the bytes contain zeros, at which a plain literal would be cut
    // off. The 16 bytes are the PNG signature of 8, the chunk length of 4 and the 4 letters of its
    // type. Width and height follow with the high byte first, so side is 256 and hugeSide is
    // 65536.
    const std::string start("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), side("\0\0\1\0", 4), hugeSide("\0\1\0\0", 4);
    EXPECT_TRUE(upload("not a picture").has("exception"));
    // The width is fine at 256, so it is the height alone that has this picture refused.
    EXPECT_TRUE(upload(start + side + hugeSide).has("exception"));

    // A header with 256 by 256 is enough to be accepted, although no image data follows it.
    const std::string url(upload(start + side + side).atPath("updatedSocialInfo.imageUrl").text());
    EXPECT_EQ(fetch(*http, {.url = url}).body, start + side + side);
    // The command without bytes removes the picture: the profile loses its address, and the old
    // address must stop serving the file.
    EXPECT_FALSE(succeed("UpdateUserProfileImageCommand")["updatedSocialInfo"].has("imageUrl"));
    EXPECT_EQ(fetch(*http, {.url = url}).status, 404);
}

TEST_F(AccountTest, AVerifiedAccountIsRecoveredOnAnotherDevice) {
    const TemporaryFolder folder;
    // The file is read again at each call, so this gives the code that was sent last. The message
    // starts with its six characters.
    const auto sentCode = [&] { return Json{{"code", readFile(folder.path() / TEXT_MESSAGE_FILE).substr(0, 6)}}; };
    const Json phone{{"phoneNumber", "+15550100123"}};
    start({.dataFolder = folder.path()});
    client->connect();
    const auto userId = succeed("UserLoginCommand").atPath("user.id");
    succeed("StartAccountVerificationCommand", phone);
    EXPECT_EQ(succeed("CompleteAccountVerificationCommand", sentCode()), Json::object());

    auto device = newGuest("new-device");
    device.connect();
    device.run("StartAccountRecoveryCommand", phone);
    // Five wrong tries use up the code, so even the right one is refused afterwards. Asking for a
    // new code starts the count again.
    for (int attempt = 0; attempt < 5; ++attempt) device.run("CompleteAccountRecoveryCommand", {{"code", "wrong"}});
    EXPECT_EQ(device.run("CompleteAccountRecoveryCommand", sentCode()).atPath("result.exception.errorCode"),
              "MAX_CODE_ATTEMPTS");
    device.run("StartAccountRecoveryCommand", phone);
    // Recovery hands out a new token instead of changing the device's own. A client that connects
    // with it gets the verified account, not the guest account the device had made.
    auto recovered = newClient(std::string(
        device.run("CompleteAccountRecoveryCommand", sentCode()).atPath("result.recoveredGuestToken").text()));

    recovered.connect();
    const auto login = recovered.run("UserLoginCommand")["result"];
    EXPECT_EQ(login["user"]["id"], userId);
    EXPECT_EQ(login["accountVerificationStatus"], "VERIFIED");
}

TEST_F(AccountTest, FiveWrongCodesEndAVerificationUntilANewCodeIsSent) {
    const TemporaryFolder folder;
    const auto sentCode = [&] { return Json{{"code", readFile(folder.path() / TEXT_MESSAGE_FILE).substr(0, 6)}}; };
    const auto refusal = [&](const Json& code) {
        return succeed("CompleteAccountVerificationCommand", code).atPath("exception.errorCode");
    };
    const Json phone{{"phoneNumber", "+15550100777"}};
    start({.dataFolder = folder.path()});
    client->connect();
    succeed("UserLoginCommand");

    succeed("StartAccountVerificationCommand", phone);
    // The first four wrong tries are merely incorrect. The fifth, below, is the one that ends the
    // code.
    for (int attempt = 1; attempt < 5; ++attempt) EXPECT_EQ(refusal({{"code", "wrong"}}), "INCORRECT_CODE") << attempt;
    EXPECT_EQ(refusal({{"code", "wrong"}}), "MAX_CODE_ATTEMPTS");
    EXPECT_EQ(refusal(sentCode()), "MAX_CODE_ATTEMPTS");
    // The right code came too late, so the account must not have become verified on the way.
    EXPECT_EQ(succeed("UserLoginCommand")["accountVerificationStatus"], "NOT_VERIFIED");

    succeed("StartAccountVerificationCommand", phone);
    // A code that was never tried runs out as well. Eleven minutes are past its time, and the
    // refusal has a different name from that for too many tries.
    clock.advance(11 * 60);
    EXPECT_EQ(refusal(sentCode()), "VERIFICATION_NOT_STARTED_OR_EXPIRED");

    succeed("StartAccountVerificationCommand", phone);
    EXPECT_EQ(succeed("CompleteAccountVerificationCommand", sentCode()), Json::object());
    EXPECT_EQ(succeed("UserLoginCommand")["accountVerificationStatus"], "VERIFIED");
}

TEST_F(AccountTest, APhoneNumberTakesOnlySoManyCodesAndWrongTriesFromAllAccounts) {
    const TemporaryFolder folder;
    const auto sentCode = [&] { return Json{{"code", readFile(folder.path() / TEXT_MESSAGE_FILE).substr(0, 6)}}; };
    const Json victim{{"phoneNumber", "+15550100123"}};
    start({.dataFolder = folder.path()});
    client->connect();
    succeed("UserLoginCommand");
    // This uses up the first of the hour's codes for the number, which is why the loop further
    // down starts at 1.
    succeed("StartAccountVerificationCommand", victim);
    succeed("CompleteAccountVerificationCommand", sentCode());
    const auto& limits = (*host)->world().options.limits;

    // Each new guest account asks for a code of its own to recover the victim's account, and guesses it.
    std::deque<TestClient> devices;
    // The deque matters: it leaves its elements in place when it grows at the end, so references
    // to earlier devices stay valid. The growing count in the name gives each device a token, and
    // so an account, of its own.
    const auto attacker = [&]() -> TestClient& {
        auto& device = devices.emplace_back(newGuest(fmt::format("attacker {}", devices.size())));
        device.connect();
        return device;
    };
    // Gives null when the code was sent, since the answer then has no exception at that path.
    const auto startRecovery = [&](TestClient& device) {
        return device.run("StartAccountRecoveryCommand", victim).atPath("result.exception.errorCode");
    };
    const auto guess = [&](TestClient& device, const Json& code) {
        return device.run("CompleteAccountRecoveryCommand", code).atPath("result.exception.errorCode");
    };
    // One code was sent to verify the number.
    for (int code = 1; code < limits.phoneCodesPerNumberPerHour; ++code) {
        auto& device = attacker();
        EXPECT_EQ(startRecovery(device), Json()) << code;
        EXPECT_EQ(guess(device, {{"code", "wrong"}}), "INCORRECT_CODE");
    }
    auto& late = attacker();
    // The number has reached its limit for the hour. This device never asked before, so the
    // refusal must come from the number's count and not from the account's.
    EXPECT_EQ(startRecovery(late), "MAX_SMS_SEND_ATTEMPTS");
    // After a full hour the earlier codes no longer count, and the same device gets one.
    clock.advance(3600);
    EXPECT_EQ(startRecovery(late), Json());

    // Wrong tries count across accounts too, and past their limit even the right code is refused, and no new code
    // is sent. Each code still ends at its own last wrong try, and an account asks for one code an hour.
    auto* device = &late;
    // The count starts at the wrong tries already made, one for each device of the first loop. A
    // guess that gets MAX_CODE_ATTEMPTS has used up that device's code, so an hour is let pass and
    // a new device goes on. That guess counts too, because continue also runs the increment.
    for (auto wrongTries = limits.phoneCodesPerNumberPerHour - 1; wrongTries < limits.wrongPhoneCodesPerNumberPerDay;
         ++wrongTries) {
        if (guess(*device, {{"code", "wrong"}}) != "MAX_CODE_ATTEMPTS") continue;
        clock.advance(3600);
        device = &attacker();
        ASSERT_EQ(startRecovery(*device), Json()) << wrongTries;
    }
    // The code is right and belongs to this device, so what refuses it is the number's limit of
    // wrong tries.
    EXPECT_EQ(guess(*device, sentCode()), "MAX_CODE_ATTEMPTS");
    auto& patient = attacker();
    EXPECT_EQ(startRecovery(patient), "MAX_SMS_SEND_ATTEMPTS");
    // A day later the wrong tries have lapsed, and the same device can ask for a code and finish
    // the recovery.
    clock.advance(24 * 3600);
    EXPECT_EQ(startRecovery(patient), Json());
    EXPECT_TRUE(patient.run("CompleteAccountRecoveryCommand", sentCode()).atPath("result").has("recoveredGuestToken"));

    // Another number was never guarded.
    succeed("UnverifyAccountCommand");
    succeed("StartAccountVerificationCommand", {{"phoneNumber", "+15550100999"}});
    EXPECT_EQ(succeed("CompleteAccountVerificationCommand", sentCode()), Json::object());
}

TEST_F(AccountTest, OnlyATokenAsStrongAsTheGamesMakesAGuestAccount) {
    start();
    // The limit lies at 32 hexadecimal digits: 31 are too few, and 32 will do in upper case too.
    // One other character spoils a token that is otherwise long enough, and two tokens joined are
    // still accepted.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"1", false},
        {"secret-token", false},
        {std::string(31, 'a'), false},
        {"a guest token that is long enough, but no hex", false},
        {guestToken("device") + "-", false},
        {guestToken("device"), true},
        {"0123456789ABCDEF0123456789ABCDEF", true},
        // A recovered account's.
        {guestToken("one") + guestToken("two"), true},
    };
    for (const auto& [token, admitted] : cases) {
        auto device = newClient(token);
        EXPECT_EQ(device.connect() == "CREATED", admitted) << token;
        // Looks into the accounts as well as at the answer, so a refused token must not have left
        // an account behind.
        EXPECT_EQ(bool((*host)->world().accounts.findUserByToken(token)), admitted) << token;
    }
}

TEST_F(AccountTest, AnAccountIsDeletedWhenTheDaysOfGraceAreOverUnlessTheRequestIsWithdrawn) {
    for (const bool withdrawn : {true, false}) {
        logInAs();
        const std::string userId(value("id").text());
        EXPECT_EQ(succeed("GetAccountDeletionStatusCommand").atPath("status.state"), "NONE");
        succeed("RequestAccountDeletionCommand", {{"doDeletion", true}});
        const auto status = succeed("GetAccountDeletionStatusCommand")["status"];
        EXPECT_EQ(status["state"], "PENDING");
        // The date is counted from the moment of the request, on the test's own clock.
        EXPECT_EQ(status["scheduledTime"], formatTime(timeOf(clock) + std::chrono::days(14)));
        // A second request keeps the first date.
        clock.advance(3600);
        succeed("RequestAccountDeletionCommand", {{"doDeletion", true}});
        EXPECT_EQ(succeed("GetAccountDeletionStatusCommand")["status"], status);
        if (withdrawn) succeed("RequestAccountDeletionCommand", {{"doDeletion", false}});
        // The account goes only when its player is offline, so the connection is closed, and the
        // pump lets the server notice it before the tasks run.
        client->disconnect();
        sockets->pump();

        // With the hour from before, this is one hour past the first date. If the second request
        // had moved the date, the account would only just be due.
        clock.advance(14 * 24 * 3600);
        (*host)->runDueTasks();
        EXPECT_EQ(bool((*host)->world().accounts.findPlayer(userId)), withdrawn);
    }
}

TEST_F(AccountTest, APlayerStillPlayingWhenTheDaysAreOverIsDeletedOnceOffline) {
    logInAs();
    const std::string userId(value("id").text());
    succeed("RequestAccountDeletionCommand", {{"doDeletion", true}});
    // One second past the date the deletion is due, yet the connected player must not lose the
    // account in the middle of a game.
    clock.advance(14 * 24 * 3600 + 1);
    (*host)->runDueTasks();
    ASSERT_TRUE((*host)->world().accounts.findPlayer(userId));

    client->disconnect();
    sockets->pump();
    // With the player gone, a later run of the tasks has to carry out the deletion that was put
    // off.
    clock.advance(3600);
    (*host)->runDueTasks();
    EXPECT_FALSE((*host)->world().accounts.findPlayer(userId));
    // Its device starts afresh.
    client.emplace(newClient(client->token));
    ASSERT_EQ(client->connect(), "CREATED");
    EXPECT_NE(succeed("UserLoginCommand").atPath("user.id"), userId);
}

TEST_F(AccountTest, EveryPreparedPlayerCanConnect) {
    for (const auto& file : std::filesystem::directory_iterator(preparedPlayersFolder())) {
        // Each file gets a server of its own, so no player can lean on what another one left. The
        // sockets are kept in a variable because the client below works through them.
        InProcessServer server({.preparedPlayer = loadPreparedPlayer(file.path())}, clock);
        const auto itsSockets = server.makeWebSocketClient();
        EXPECT_EQ(TestClient(*itsSockets, "ws://server/ws-api/", guestToken("token")).connect(), "CREATED")
            << file.path();
    }
}

} // namespace
} // namespace tidelark::server
