#include "tools/drive/monkey/monkey.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/text/text_input.h"
#include "engine/ui/pointer/hit_test.h"
#include "server/fronts/in_process_server.h"
#include "tools/drive/fight.h"
#include "tools/drive/node_query.h"
#include "tools/drive/sight.h"

namespace tidelark {
namespace {

constexpr int touchesBetweenComparisons = 20;
/// Screens that only lead to each other are a dead end too, so after a while the monkey wants to fish.
constexpr int touchesUntilHomesick = 100;
constexpr int touchesUntilLost = 400;
/// Longer than any screen takes to close or open after the back key.
constexpr double backKeyPatience = 2;

std::optional<Vector2> pointOn(const std::string& query) {
    for (const Handle<Node>& node : findNodes(query))
        if (const auto point = pointToTouch(node)) return point;
    return std::nullopt;
}

/// The control that the tutorial's hand points at: the nearest one that can be touched. None when that is far from
/// the hand, as when something covers its target: the nearest control then only leads astray.
std::optional<Vector2> pointUnderTheHand() {
    for (const Handle<Node>& finger : findNodes("Finger")) {
        if (!isVisible(*finger)) continue;
        const Vector2 tip = screenRectOf(*finger->parent()).value().center();
        std::vector<Vector2> points;
        for (const Handle<Node>& control : liveControls()) points.push_back(pointToTouch(control).value());
        const auto distance = [&](Vector2 point) { return glm::distance(point, tip); };
        if (points.empty()) continue;
        Vector2 nearest = std::ranges::min(points, {}, distance);
        if (distance(nearest) < 0.2f * float(Screen::size().x)) return nearest;
    }
    return std::nullopt;
}

/// The duel guide leads to its duel only from its last page, which random touches seldom reach.
std::optional<Vector2> pointThroughTheDuelGuide() {
    for (const char* button : {"Play", "Next2", "Next1"})
        if (const auto point = pointOn(fmt::format("ui_modalMenu_FTUE_1v1/{}", button))) return point;
    return std::nullopt;
}

/// A tutorial's bubble tells what to touch: its Continue, or the control that its arrow points at.
std::optional<Vector2> pointOfTheBubble() {
    if (const auto next = pointOn("Bubble/GuideContinue")) return next;
    for (const Handle<Node>& arrow : findNodes("Bubble/Arrow")) {
        if (!isVisible(*arrow)) continue;
        const Vector2 tip = screenRectOf(*arrow).value().center();
        std::optional<Vector2> nearest;
        for (const Handle<Node>& control : liveControls()) {
            const auto point = pointToTouch(control);
            if (point && (!nearest || glm::distance(*point, tip) < glm::distance(*nearest, tip))) nearest = point;
        }
        if (nearest && glm::distance(*nearest, tip) < 0.25f * float(Screen::size().x)) return nearest;
    }
    return std::nullopt;
}

/// The header's buttons and the bar's tabs but Fish open pages of their own, further from the lake.
bool leadsAway(const Node& control) {
    const std::string path = fullPath(control);
    if (path.starts_with("ui_header_nav/Screen/Bar/")) return true;
    return path.starts_with("ui_navbar/") && control.name != "FishTab";
}

} // namespace

Monkey::Monkey(Journey& journey, Faults faults)
    : _journey(journey), _finger(journey), _random(journey.options.seed + journey.playingNumber()), _watchdog(journey) {
    if (faults == Faults::Some) _saboteur = std::make_shared<Saboteur>(journey, _watchdog);
}

Monkey::Monkey(Journey& journey, const Monkey& troubledAlike) : Monkey(journey, Faults::None) {
    _saboteur = troubledAlike._saboteur;
    _sharesTrouble = true;
}

void Monkey::play(int touches) {
    for (int done = 0; done < touches; ++done) turn(done);
    finish();
}

void Monkey::turn(int touchesSoFar) {
    act();
    lookAround();
    // A scene on its own leads nowhere.
    if (_journey.options.firstScene == bootSceneName) watchForDeadEnds();
    troubleActs();
    if (touchesSoFar % touchesBetweenComparisons == 0 && !(_saboteur && _saboteur->isTroubling()))
        _watchdog.expectSamePlayer();
}

void Monkey::finish() {
    const bool troubled = _saboteur != nullptr;
    troubleMends();
    _saboteur.reset();
    // However the trouble ended, the game must come back to the player, and hold what the server holds.
    for (const double end = _journey.seconds() + Watchdog::patience; troubled && !_watchdog.holdsAPlayer(); wait(1)) {
        if (_journey.seconds() > end) fail("the game did not come back to the player in {} s", Watchdog::patience);
        touch(waitForAControl());
    }
    waitForAControl();
    _watchdog.expectSamePlayer();
}

void Monkey::act() {
    const Vector2 control = waitForAControl();
    // A screen that one touch closes is seen only before that touch.
    lookAround();
    if (_random.chance(0.05f)) _earnest = _random.chance(0.4f);

    const bool homesick = _touchesSinceCast > touchesUntilHomesick;

    if ((_earnest || (homesick && _random.chance(0.7f))) && (fishInEarnest() || (homesick && headHome()))) return;
    if (TextInput::focused()) type();
    else if (_random.chance(isFighting() ? 0.05f : 0.01f)) wait(6);
    else {
        // Wanting to fish, it leaves alone what leads further away, and goes back where nothing else is left.
        const auto target = homesick ? pointOnAControl(Aim::Homeward) : std::optional(control);
        if (!target || _random.chance(homesick ? 0.25f : 0.04f)) Input::report(KeyInput{Key::Back});
        else if (_random.chance(0.08f))
            tapBoth(*target, pointOnAControl(homesick ? Aim::Homeward : Aim::Anywhere).value_or(*target));
        else if (homesick) touch(*target);
        else touch(_random.chance(0.85f) ? control : anyPoint());
    }
    // Mostly impatient, so that touches land in the middle of transitions.
    wait(_random.chance(0.7f) ? _random.range(0.02f, 0.2f) : _random.range(0.3f, 1.5f));
}

void Monkey::wait(double seconds) {
    _journey.runFor(seconds);
    if (Runtime::quitRequested()) {
        _journey.quitGame();
        _journey.runFrame();
    }
    // The locks that another game's trouble holds count from its end, as they do for that game.
    if (_sharesTrouble && _saboteur && _saboteur->isTroubling()) _watchdog.forgetLocks();
    _watchdog.check();
    // Loading, the busy spinner and a slow link show while nothing can be touched, and are over by the next touch.
    noteScreens();
}

const Probe::Values& Monkey::shown(const std::string& probe) {
    if (std::exchange(_shownAt, _journey.changes()) != _journey.changes()) _shown.clear();
    const auto known = _shown.find(probe);
    return known != _shown.end() ? known->second : _shown[probe] = Probe::read(probe);
}

void Monkey::troubleActs() {
    if (!_saboteur) return;
    _saboteur->act();
    _shown.clear();
}

void Monkey::troubleMends() {
    if (!_saboteur) return;
    _saboteur->mend();
    _shown.clear();
}

void Monkey::noteScreens() {
    const Probe::Values& screens = shown("screens");
    _screensSeen.insert(screens.begin(), screens.end());
}

Vector2 Monkey::waitForAControl() {
    const double start = _journey.seconds();
    double since = start;
    for (double pause = Journey::frameSeconds;; pause = std::min(2 * pause, 0.25)) {
        _journey.game();
        if (shown("locks").empty() || Watchdog::waitsForThePerson())
            if (const auto point = pointOnAControl()) return *point;
        // Only early in a wait: later meddling could free a game that is stuck, and so hide it.
        const bool isEarly = _journey.seconds() - start < 1;
        if (isEarly && _random.chance(0.03f)) Input::report(KeyInput{Key::Back});
        if (isEarly && _random.chance(0.03f)) _finger.tap(anyPoint());
        if (_saboteur && (isEarly || _saboteur->isTroubling())) {
            troubleActs();
            since = _journey.seconds();
        }
        if (_journey.seconds() - since > Watchdog::patience)
            fail("nothing could be touched for {} s", Watchdog::patience);
        wait(pause);
    }
}

std::optional<Vector2> Monkey::pointOnAControl(Aim aim) {
    const HitTester tester;
    for (std::vector<Handle<Node>> untried = enabledControls(); !untried.empty(); untried.pop_back()) {
        std::swap(untried[_random.range(0, int(untried.size()))], untried.back());
        if (aim == Aim::Homeward && leadsAway(*untried.back())) continue;
        if (const auto point = pointToTouch(untried.back(), tester)) return point;
    }
    return std::nullopt;
}

Vector2 Monkey::anyPoint() {
    return Vector2{_random.value(), _random.value()} * Vector2(Screen::size());
}

void Monkey::touch(Vector2 point) {
    logTouch(point);
    _finger.press(point);
    if (_random.chance(0.12f)) _finger.moveBy((anyPoint() - point) / 2.0f, _random.range(0.05f, 0.4f));
    else if (_random.chance(0.15f)) _journey.runFor(_random.range(0.2f, 2.0f));
    _finger.release();
}

void Monkey::tapBoth(Vector2 first, Vector2 second) {
    logTouch(first);
    logTouch(second);
    for (const auto phase : {PointerInput::Phase::Down, PointerInput::Phase::Up}) {
        Input::report(PointerInput{phase, 0, first});
        if (_random.chance(0.5f)) _journey.runFrame();
        Input::report(PointerInput{phase, 1, second});
        _journey.runFrame();
    }
}

void Monkey::logTouch(Vector2 point) const {
    if (const Handle<Node> hit = hitTest(point)) logInfo("Monkey: {:.2f} s, {}", _journey.seconds(), fullPath(*hit));
}

void Monkey::type() {
    static constexpr std::array words{"Pike", "Zażółć", "<b>", "12345", "  ", "سمك", "WWWWWWWWWWWWWWWWWWWWWWWW"};
    // Now and then another game's friend code, so that the games can become friends.
    const auto code = _journey.playsAlone() || !_random.chance(0.3f) ? std::nullopt : anotherGamesFriendCode();
    Input::report(TypedInput{code ? *code : std::string(_random.pick(words))});
    if (_random.chance(0.6f)) Input::report(KeyInput{Key::Enter});
}

std::optional<std::string> Monkey::anotherGamesFriendCode() {
    std::vector<std::string> others = _journey.gameNames();
    std::erase(others, _journey.playing());
    const auto account = others.empty() ? std::nullopt : _journey.knownAccountOf(_random.pick(others));
    if (!account) return std::nullopt;
    try {
        const server::Json code = _journey.server()->playerValueOf(*account, "referrals.code");
        return code.isText() ? std::optional<std::string>(code.text()) : std::nullopt;
    } catch (const InvalidArgument&) {
        return std::nullopt; // The other game's account has just been deleted.
    } catch (const InvalidOperation&) {
        return std::nullopt; // The trouble has killed the server.
    }
}

bool Monkey::fishInEarnest() {
    if (const auto reel = isFighting() ? pointOn("ReelButton") : std::nullopt) playFight(_journey, *reel, 5);
    else if (const auto strike = pointOn("StrikeButton")) touch(*strike);
    else if (const auto guide = pointThroughTheDuelGuide()) touch(*guide);
    else if (const auto cast = pointOn("CastButton")) touch(*cast);
    else if (const auto hinted = pointUnderTheHand()) touch(*hinted);
    else if (const auto told = pointOfTheBubble()) touch(*told);
    else if (isSearchingForADuel()) {
        // A duel is fishing too: a player who wants one lets the search run, and takes one of the fish offered.
        if (const auto fish = pointOn(fmt::format("Slot{}", _random.range(1, 4)))) touch(*fish);
        else wait(1);
    } else if (const auto home = pointOn("ui_navbar/FishTab")) touch(*home);
    else if (std::ranges::count(shown("state"), "CastState") == 0) return false;
    wait(0.3);
    return true;
}

bool Monkey::headHome() {
    // Where the back key has just led nowhere, as on a duel's results, a player touches the way on instead, and
    // tries the key again after.
    const bool backLedNowhere = !_backLedNowhereFrom.empty() && _place == std::exchange(_backLedNowhereFrom, {});
    if (const auto close = pointOn("Close")) touch(*close);
    else if (const auto drawer = pointOn("CloseSettings")) touch(*drawer);
    // Drawn only here, where it is the choice, so that a Close touched anyway leaves the seed's draws alone.
    else if (const auto way = backLedNowhere ? pointOnAControl(Aim::Homeward) : std::nullopt) touch(*way);
    else {
        Input::report(KeyInput{Key::Back});
        if (!waitForAChangeOfPlace()) _backLedNowhereFrom = _place;
        return true;
    }
    wait(0.3);
    return true;
}

bool Monkey::waitForAChangeOfPlace() {
    // A screen may take its time to close, or the next to open: the key led nowhere only if nothing changed meanwhile.
    for (const double end = _journey.seconds() + backKeyPatience; _journey.seconds() < end;) {
        wait(0.1);
        if (lookAround()) return true;
    }
    return false;
}

bool Monkey::isSearchingForADuel() {
    return std::ranges::count(shown("state"), "DuelMatchupState") > 0;
}

bool Monkey::lookAround() {
    Probe::Values place = shown("screens");
    _screensSeen.insert(place.begin(), place.end());
    std::ranges::copy(shown("state"), std::back_inserter(place));
    if (place == _place) return false;
    _place = std::move(place);
    _arrivedAt = _journey.playedSeconds();
    return true;
}

void Monkey::watchForDeadEnds() {
    const Probe::Values& state = shown("state");
    const auto isIn = [&](std::string_view name) { return std::ranges::count(state, name) > 0; };
    // A duel's search and the trouble take the time they take: the touches while they last are not counted.
    const bool isWaiting = isSearchingForADuel() || (_saboteur && _saboteur->isTroubling());
    // A duel begun is fishing too; its casts are casts like any other.
    if (isIn("CastState") || isIn("BiteState") || isIn("DuelReadyState")) _touchesSinceCast = 0;
    else if (!isWaiting && ++_touchesSinceCast > touchesUntilLost)
        fail("{} touches did not lead to a cast", touchesUntilLost);
    // Time away in the background, in which no game ran, is no time spent here.
    if (_journey.playedSeconds() - _arrivedAt > Watchdog::patience) findAWayOut();
}

// Chance may simply have missed the way out, so everything is tried in turn. It may take more than one touch. A touch
// may cover the other controls or bring new ones, as a drop-down does, so they are read again after each; and none is
// touched twice in a round, or a drop-down's opener, touched first, would cover the others again in every round.
void Monkey::findAWayOut() {
    troubleMends();
    lookAround();
    const auto hasLeft = [this] {
        wait(0.5);
        return lookAround();
    };
    std::vector<Handle<Node>> touched;
    const auto nextToTouch = [&]() -> std::optional<Vector2> {
        for (const Handle<Node>& control : liveControls()) {
            if (std::ranges::count(touched, control) > 0) continue;
            touched.push_back(control);
            if (const auto point = pointToTouch(control)) return point;
        }
        return std::nullopt;
    };
    for (const double end = _journey.seconds() + Watchdog::patience; _journey.seconds() < end;) {
        fishInEarnest();
        Input::report(KeyInput{Key::Back});
        if (hasLeft()) return;
        for (auto point = nextToTouch(); point && _journey.seconds() < end; point = nextToTouch()) {
            _finger.tap(*point);
            if (hasLeft()) return;
        }
        // Every control has had its touch: the next round touches them all again.
        touched.clear();
    }
    fail("neither the back key nor any control leads away from here");
}

} // namespace tidelark
