// Random play, with and without trouble.
#include "tools/drive/monkey/monkey.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

template <Monkey::Faults faults>
void runMonkey(Journey& journey, const Arguments& arguments) {
    Monkey monkey(journey, faults);
    monkey.play(arguments.integer(0));
    fmt::print("screens: {}\n", fmt::join(monkey.screensSeen(), " "));
}
const Step monkey("monkey COUNT", "Touches at random, then prints the screens it saw.",
                  runMonkey<Monkey::Faults::None>);
const Step troubled("monkey COUNT with faults", "The same, while the link, the server and the phone misbehave.",
                    runMonkey<Monkey::Faults::Some>);

const Step samePlayer("expect same player", "Waits until the client's player equals the server's.",
                      [](Journey& journey, const Arguments&) { Watchdog(journey).expectSamePlayer(); });

} // namespace
} // namespace tidelark
