// Random play, with and without trouble.
#include "tools/drive/monkey/monkey.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

/// Each game has its monkey, made and played on its lane, and the seed decides which game the next touch goes to. The
/// trouble is the first game's monkey's, felt by all.
std::set<std::string> playTogether(Journey& journey, Monkey::Faults faults, int touches) {
    const std::vector<std::string> games = journey.gameNames();
    std::vector<std::unique_ptr<Monkey>> monkeys;
    for (const std::string& game : games) {
        journey.playAs(game, [&] {
            monkeys.push_back(monkeys.empty() ? std::make_unique<Monkey>(journey, faults)
                                              : std::make_unique<Monkey>(journey, *monkeys.front()));
        });
    }
    Random turns(journey.options.seed);
    std::vector<int> touched(games.size());
    for (int touch = 0; touch < touches; ++touch) {
        const auto game = std::size_t(turns.range(0, int(games.size())));
        journey.playAs(games[game], [&] { monkeys[game]->turn(touched[game]++); });
    }
    std::set<std::string> seen;
    for (std::size_t game = 0; game < games.size(); ++game) {
        journey.playAs(games[game], [&] {
            monkeys[game]->finish();
            seen.insert(monkeys[game]->screensSeen().begin(), monkeys[game]->screensSeen().end());
            monkeys[game].reset();
        });
    }
    return seen;
}

template <Monkey::Faults faults>
void runMonkey(Journey& journey, const Arguments& arguments) {
    // Random play gives up downloads, which is reported by design, from now on.
    journey.allowError("Download Ignored");
    if (!journey.playsAlone()) {
        fmt::print("screens: {}\n", fmt::join(playTogether(journey, faults, arguments.integer(0)), " "));
        return;
    }
    Monkey monkey(journey, faults);
    monkey.play(arguments.integer(0));
    fmt::print("screens: {}\n", fmt::join(monkey.screensSeen(), " "));
}
const Step monkey("monkey COUNT", "Touches at random, then prints the screens it saw; in every game, taking turns.",
                  runMonkey<Monkey::Faults::None>);
const Step troubled("monkey COUNT with faults", "The same, while the link, the server and the phone misbehave.",
                    runMonkey<Monkey::Faults::Some>);

const Step
    wayOut("find a way out",
           "Tries the back key and each control in turn, fishing between rounds, as a monkey kept too long does.",
           [](Journey& journey, const Arguments&) { Monkey(journey, Monkey::Faults::None).findAWayOut(); });

const Step samePlayer("expect same player", "Waits until the client's player equals the server's.",
                      [](Journey& journey, const Arguments&) { Watchdog(journey).expectSamePlayer(); });

} // namespace
} // namespace tidelark
