// Seeded trouble for the link, the server and the phone, one kind at a time, each passing after a while. Each trouble
// is printed as it starts, so a seed's log tells what its game went through.
#pragma once

#include "engine/math/random.h"
#include "server/faults.h"
#include "tools/drive/monkey/watchdog.h"

namespace tidelark {
namespace server {
class Player;
}

class Saboteur {
public:
    Saboteur(Journey& journey, Watchdog& watchdog);
    ~Saboteur();
    Saboteur(const Saboteur&) = delete;
    Saboteur& operator=(const Saboteur&) = delete;

    /// Ends the present trouble when its time is up, and now and then starts another.
    void act();
    void mend();
    bool isTroubling() const { return _mendAt.has_value() || _stallLingers; }

private:
    void strike();
    void noticeTheStallsEnd();
    void leaveForAWhile();
    /// As the system kills a process: what the game would have written on its way out never reaches the disk.
    void killTheGame(bool loseDownloads);
    /// Spoils the next few downloads, whenever the game starts them: through other troubles, and a killed server.
    void spoilADownload();
    void watchTheDownloads();
    /// Moves the player, in the server, to another of its places.
    void goFar();
    void sendElsewhere(server::Player& player);

    Journey& _journey;
    Watchdog& _watchdog;
    Random _random;
    std::optional<double> _mendAt;
    bool _serverKilled = false;
    /// The stall is lifted, but a socket it caught is still open and silent.
    bool _stallLingers = false;
    /// What is left of the spoilt downloads.
    std::optional<server::HttpFault> _spoiling;
};

} // namespace tidelark
