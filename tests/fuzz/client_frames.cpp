// Texts from a hostile game server: each line of the input is one WebSocket frame, sent once a player has logged in,
// so that sidebands reach the player's services.
#include "engine/strings/strings.h"
#include "tests/services/player_session.h"

namespace tidelark {
namespace {

class HostileServer : public PlayerSession {
public:
    void play(std::string_view input) {
        SetUp();
        logIn();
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
    void TestBody() override {}
};

} // namespace
} // namespace tidelark

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tidelark::HostileServer().play({reinterpret_cast<const char*>(data), size});
    return 0;
}
