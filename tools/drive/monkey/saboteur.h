// Seeded trouble for the link, the server and the phone, one kind at a time, each passing after a while.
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
    void spoilADownload();

    Journey& _journey;
    Watchdog& _watchdog;
    Random _random;
    std::optional<double> _mendAt;
    bool _serverKilled = false;
};

} // namespace tidelark
