// Seeded touches on whatever is live, to find what no written journey thought of.
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/screen.h"
#include "engine/text/text_input.h"
#include "tools/drive/finger.h"
#include "tools/drive/probe.h"
#include "tools/drive/sight.h"
#include "tools/drive/step.h"

#include <set>

namespace tidelark {
namespace {

class Monkey {
public:
    explicit Monkey(Journey& journey) : _journey(journey), _finger(journey), _random(journey.options.seed) {}

    void act() {
        if (Runtime::quitRequested()) _journey.quitGame();
        if (!_journey.runUntil([] { return !liveControls().empty(); }))
            fail("nothing could be touched for {} s", _journey.timeLimit);

        if (TextInput::focused()) type();
        else if (_random.chance(0.04f)) Input::report(KeyInput{Key::Back});
        else touch(_random.chance(0.85f) ? pointOnAControl() : anyPoint());
        // Mostly impatient, so that touches land in the middle of transitions.
        _journey.runFor(_random.chance(0.7f) ? _random.range(0.02f, 0.2f) : _random.range(0.3f, 1.5f));
        for (const std::string& screen : Probe::read("screens")) _screens.insert(screen);
    }

    const std::set<std::string>& screens() const { return _screens; }

private:
    Vector2 anyPoint() { return Vector2{_random.value(), _random.value()} * Vector2(Screen::size()); }

    Vector2 pointOnAControl() {
        const std::vector<Handle<Node>> controls = liveControls();
        return aimAt(_random.pick(controls)).point.value();
    }

    void touch(Vector2 point) {
        _finger.press(point);
        if (_random.chance(0.12f)) _finger.moveBy((anyPoint() - point) / 2.0f, _random.range(0.05f, 0.4f));
        else if (_random.chance(0.15f)) _journey.runFor(_random.range(0.2f, 2.0f));
        _finger.release();
    }

    void type() {
        static constexpr std::array words{"Pike", "Zażółć", "<b>", "12345", "  ", "سمك", "WWWWWWWWWWWWWWWWWWWWWWWW"};
        Input::report(TypedInput{_random.pick(words)});
        if (_random.chance(0.6f)) Input::report(KeyInput{Key::Enter});
    }

    Journey& _journey;
    Finger _finger;
    Random _random;
    std::set<std::string> _screens;
};

void runMonkey(Journey& journey, const Arguments& arguments) {
    Monkey monkey(journey);
    for (int i = 0; i < arguments.integer(0); ++i) monkey.act();
    fmt::print("screens: {}\n", fmt::join(monkey.screens(), " "));
}
const Step monkey("monkey COUNT", "Touches at random, then prints the screens it saw.", runMonkey);

} // namespace
} // namespace tidelark
