// Seeded trouble for the link, the server and the phone, one kind at a time, each passing after a while. Each trouble
// is printed as it starts, so a seed's log tells what its game went through.
#pragma once

#include "engine/math/random.h"
#include "tools/drive/monkey/watchdog.h"

namespace tidelark {

class Saboteur {
public:
    Saboteur(Journey& journey, Watchdog& watchdog);

    /// Ends the present trouble when its time is up, and now and then starts another.
    void act();
    void mend();
    bool isTroubling() const { return _mendAt.has_value(); }

private:
    void strike();
    void leaveForAWhile();
    /// As the system kills a process: what the game would have written on its way out never reaches the disk.
    void killTheGame(bool loseDownloads);
    void spoilADownload();
    /// Takes back a download fault that found no download to spoil.
    void mendTheDownloads();

    Journey& _journey;
    Watchdog& _watchdog;
    Random _random;
    std::optional<double> _mendAt;
    bool _serverKilled = false;
    int _downloadsToSpoil = 0;
};

} // namespace tidelark
