// Texts from a hostile game server: each line of the input is one WebSocket frame, sent once the session stands.
#include "engine/strings/strings.h"
#include "tests/connection/scripted_session.h"

namespace tidelark {
namespace {

class HostileServer : public EstablishedSession {
public:
    void play(std::string_view input) {
        SetUp();
        FakeSocketPeer& socket = peer();
        for (const std::string& frame : split(input, '\n', EmptyParts::Skip)) {
            if (socket.closedByClient) break;
            socket.send(frame);
            settle();
        }
        // A bad frame must end in a reported failure at worst; time also lets resends and pings run.
        runSeconds(20);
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
