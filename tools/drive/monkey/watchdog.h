// What must hold however the game is played. Each check fails the journey.
#pragma once

#include "platform/log.h"
#include "tools/drive/journey.h"

#include <map>

namespace tidelark {

class Watchdog {
public:
    /// How long a player may be kept waiting, in seconds of game time.
    static constexpr double patience = 35;

    /// While it exists, a screen that fails to load counts as a reported error.
    explicit Watchdog(Journey& journey);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// Facebook's login page lies over the game, which waits for the person behind its input lock: that is no hang,
    /// and the page can be touched.
    static bool waitsForThePerson();
    /// No input lock has been held for too long.
    void check();
    /// Time away from the game is not time spent waiting.
    void forgetLocks() { _lockedSince.clear(); }
    /// Waits until the client's player equals the server's. A client that has to log in again is excused.
    void expectSamePlayer();
    /// Logged in, with no fatal error on screen.
    bool holdsAPlayer() const;

private:
    std::vector<std::string> differences();

    Journey& _journey;
    /// Each lock seen at a check, from then on held at the end of every frame of this game.
    std::map<std::string, double> _lockedSince;
    std::size_t _frameWatch;
    LogListener _listener;
};

} // namespace tidelark
