// The fixture for a service that needs a player, with the test playing the server:
//
//     class Gifts : public PlayerSession {
//         void addServices() override { gifts = add<GiftServiceApi, GiftService>(); }
//     };
//     logIn(R"({"gift": {"sent": 2}})");
//     applyDelta(R"({"giftUserData": {"sent": 3}})");
#pragma once

#include "tests/connection/scripted_session.h"
#include "tests/services/player_services.h"
#include "tests/services/sample_game.h"

namespace tidelark {

class PlayerSession : public WithPlayerServices<EstablishedSession> {
protected:
    void SetUp() override {
        EstablishedSession::SetUp();
        addPlayerServices();
    }

    /// The members of `changes` replace those of the sample, here and in `logIn`.
    void loadGameData(std::string_view changes = "{}") {
        answerGameData(changed(SAMPLE_GAME_DATA, changes));
        await(gameDataService->getGlobalGameData(true));
        settle();
    }

    /// Loads the sample game data first, unless some has been loaded.
    void logIn(std::string_view changes = "{}") {
        if (!cachedGameData()) loadGameData();
        const auto login = userService->loginUser("");
        answer("UserLoginCommand", Json::object({{"user", changed(SAMPLE_USER, changes)}}).toString());
        await(login);
        userService->finalizeLogin();
        settle();
    }

    /// Sends a sideband unasked.
    void applyDelta(std::string_view sideband) {
        push(fmt::format(R"({{"topic": "user", "sideband": {}, "type": "UserStateUpdatedMessage"}})", sideband));
    }

    /// Null says that there is nothing newer.
    void answerGameData(Json gameData) {
        const Json result = Json::object({{"gameData", std::move(gameData)}});
        testPlatform.http.answer("/api/gameData/updated", 200, Json::object({{"result", result}}).toString());
    }

    static Json changed(std::string_view sample, std::string_view changes) {
        Json document = Json::parse(sample);
        const Json replacements = Json::parse(changes);
        for (const auto& [name, value] : replacements.members()) document.set(name, value);
        return document;
    }
};

} // namespace tidelark
