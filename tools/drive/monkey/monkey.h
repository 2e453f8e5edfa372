// Seeded touches on whatever is live, to find what no written journey thought of.
#pragma once

#include "engine/math/random.h"
#include "tools/drive/finger.h"
#include "tools/drive/monkey/saboteur.h"
#include "tools/drive/probe.h"

#include <map>
#include <set>

namespace tidelark {

class Monkey {
public:
    enum class Faults { None, Some };

    Monkey(Journey& journey, Faults faults);
    /// For another game of the journey, which shares the trouble: the server and the link are the same for both.
    Monkey(Journey& journey, const Monkey& troubledAlike);

    void play(int touches);
    /// One touch, and the checks after it.
    void turn(int touchesSoFar);
    /// Ends the trouble and waits until the game holds the player that the server holds.
    void finish();
    const std::set<std::string>& screensSeen() const { return _screensSeen; }
    /// As where the game has kept it too long: tries the back key and every control in turn until the screens or the
    /// state change, and fails where nothing leads away.
    void findAWayOut();

private:
    void act();
    /// Lets the game run, watched.
    void wait(double seconds);
    Vector2 waitForAControl();
    /// Homeward leaves out the controls that lead further from the lake.
    enum class Aim { Anywhere, Homeward };
    std::optional<Vector2> pointOnAControl(Aim aim = Aim::Anywhere);
    Vector2 anyPoint();
    void touch(Vector2 point);
    /// With two fingers at once.
    void tapBoth(Vector2 first, Vector2 second);
    void logTouch(Vector2 point) const;
    void type();
    /// Empty while the journey plays one game, or before the other has logged in.
    std::optional<std::string> anotherGamesFriendCode();
    /// False when the game offers nothing of the kind just now.
    bool fishInEarnest();
    /// Away from the lake: closes the page or dialog on top, or presses the back key. Always true.
    bool headHome();
    bool isSearchingForADuel();

    /// The probes' values, read again only once the game has moved: the monkey looks after every wait and before its
    /// next touch, often with nothing run between.
    const Probe::Values& shown(const std::string& probe);
    /// The trouble may have changed the game without a frame, sending it away, say.
    void troubleActs();
    void troubleMends();

    void noteScreens();
    /// Notes the open screens and the state. True if they have changed.
    bool lookAround();
    /// True once the screens or the state change, within `backKeyPatience` seconds.
    bool waitForAChangeOfPlace();
    void watchForDeadEnds();

    Journey& _journey;
    Finger _finger;
    Random _random;
    Watchdog _watchdog;
    std::shared_ptr<Saboteur> _saboteur;
    /// Its trouble is another game's monkey's, which forgets only its own game's locks when it ends.
    bool _sharesTrouble = false;
    /// Random touches never land a fish, so some casts are played well.
    bool _earnest = false;
    int _touchesSinceCast = 0;
    std::map<std::string, Probe::Values> _shown;
    std::uint64_t _shownAt = 0;
    Probe::Values _place;
    /// The place where the back key changed nothing, until the monkey has touched its way on from there.
    Probe::Values _backLedNowhereFrom;
    /// In played seconds.
    double _arrivedAt = 0;
    std::set<std::string> _screensSeen;
};

} // namespace tidelark
