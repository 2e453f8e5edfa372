// Texts from a hostile game server: each line of the input is one WebSocket frame, sent once a player has logged in
// and joined a duel against a bot, so that sidebands reach the player's services, and a match's events and chat reach
// the duel's.
#include "connection/config/ostrel_service.h"
#include "engine/strings/strings.h"
#include "services/player/h2h/h2h_service.h"
#include "services/player/match/match_service.h"
#include "tests/services/player_session.h"
#include "tests/social/social_services.h"

namespace tidelark {
namespace {

/// The ids of the corpus, which comes from the local server's wire logs.
constexpr const char* PLAYER = "910a2dec89025cc1";
constexpr const char* MATCH = R"({"id": "match-1", "chatChannelId": "duel-match-1", "players": [
    {"userId": "910a2dec89025cc1", "userLevel": 8}, {"userId": "bot:duel:duelBot-1", "botConfig": {}}]})";

struct DuelSurroundings : IH2HServiceSetupData {
    std::vector<int> getFullyDownloadedUserLocations() const override { return {1, 2}; }
    void resetChatMessageHistory() override {}
};

class HostileServer : public WithSocialServices<PlayerSession> {
public:
    void play(std::string_view input) {
        SetUp();
        logIn(fmt::format(R"({{"id": "{}"}})", PLAYER));
        joinDuel();
        FakeSocketPeer& socket = peer();
        for (const std::string& frame : split(input, '\n', EmptyParts::Skip)) {
            if (socket.closedByClient) break;
            socket.send(frame);
            settle();
        }
        // A bad frame must end in a reported failure at worst; time also lets resends and pings run.
        runSeconds(3);
        takeErrors();
        TearDown();
    }

private:
    void addServices() override {
        WithSocialServices::addServices();
        add<OstrelServiceApi, OstrelService>();
        add<MatchServiceApi, MatchService>();
        duels = add<H2HServiceApi, H2HService>(makeRef<DuelSurroundings>());
    }

    void joinDuel() {
        duels->joinMatch({}).done();
        const auto requestId = frames("EncapsulatedMessage").back()["payload"]["id"];
        push(fmt::format(R"({{"topic": "h2h", "requestId": {}, "matchInfo": {}, "type": "JoinH2HMatchResponse"}})",
                         requestId.toString(), MATCH));
        answer("StartMatchSubscriptionCommand");
        settle();
    }

    void TestBody() override {}

    Handle<H2HService> duels;
};

} // namespace
} // namespace tidelark

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tidelark::HostileServer().play({reinterpret_cast<const char*>(data), size});
    return 0;
}
