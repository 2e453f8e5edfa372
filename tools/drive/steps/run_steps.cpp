// Steps that set up the run, pass time, and do to the game what its phone would.
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

// Guards the options that must be settled before anything starts: once the game or the server
// runs, the step fails instead of changing them too late. The player, limit and seed steps go
// through here, so they must precede any step that starts either one.
JourneyOptions& openingOptions(Journey& journey) {
    if (journey.gameIsRunning() || journey.serverIsRunning()) fail("this step belongs at the top of the journey");
    return journey.options;
}

const Step player("player NAME", "Plays as an account from tests/players.",
                  [](Journey& journey, const Arguments& arguments) { openingOptions(journey).player = arguments[0]; });
const Step limit("server limit NAME=VALUE",
                 "Sets one of the server's limits, as in: server limit phoneCodesPerAccount=1",
                 [](Journey& journey, const Arguments& arguments) {
                     // The setter answers with an error text, and an empty one means the limit was
                     // accepted.
                     if (const auto wrong = server::setLimit(openingOptions(journey).serverLimits, arguments[0]);
                         !wrong.empty())
                         fail("{}", wrong);
                 });
const Step seed("seed NUMBER", "Seeds the game and the server.", [](Journey& journey, const Arguments& arguments) {
    openingOptions(journey).seed = arguments.integer(0);
});

// Allowed at any time, unlike the opening options: a running game is left alone, and the link
// waits for a quit or restart.
void setLaunchLink(Journey& journey, const Arguments& arguments) {
    journey.options.launch.settings.launchLink = arguments[0];
}
const Step link("launch link URL", "Opens the game with this link the next time it starts.", setLaunchLink);

// Before the game runs, the name only replaces the first scene, and the frame below then starts
// the game with it. Steps such as player and seed must therefore come before this one.
void openScene(Journey& journey, const Arguments& arguments) {
    if (journey.gameIsRunning()) Scenes::load(arguments[0]);
    else journey.options.firstScene = arguments[0];
    journey.runFrame();
}
const Step scene("scene NAME", "Starts with this scene in place of the game; later on, adds it.", openScene);

void resize(Journey& journey, const Arguments& arguments) {
    if (journey.options.window && journey.gameIsRunning()) fail("an open window is resized by hand");
    // Stored even when the game is not running, so that the next start uses it; a running game
    // also gets it at once, and a frame to lay itself out.
    journey.options.launch.size = parseScreenSize(arguments[0]);
    if (!journey.gameIsRunning()) return;
    Screen::setSize(*journey.options.launch.size);
    journey.runFrame();
}
const Step size("size WxH", "Changes the screen's size.", resize);

// Runs frames for that long, so the game reacts along the way, whereas skip only moves the clock
// and leaves the reaction to the next frames.
const Step seconds("seconds NUMBER", "Lets the game run.",
                   [](Journey& journey, const Arguments& arguments) { journey.runFor(arguments.number(0)); });
const Step skip("skip SECONDS", "Moves the clock on without running the game.",
                [](Journey& journey, const Arguments& arguments) { journey.skipTime(arguments.number(0)); });
// Stays in force for all later waits until another timeout step changes it.
const Step timeout("timeout SECONDS", "How long later steps may wait; 30 at first.",
                   [](Journey& journey, const Arguments& arguments) { journey.timeLimit = arguments.number(0); });
const Step allow("allow error TEXT", "Lets exceptions with this text in them pass.",
                 [](Journey& journey, const Arguments& arguments) { journey.allowError(arguments[0]); });

const Step background("background", "Pauses the game, as switching to another app does.",
                      [](Journey& journey, const Arguments&) { journey.game().enterBackground(); });

// The frame lets the game act on its return before the next step looks at it.
void resume(Journey& journey, const Arguments&) {
    journey.game().enterForeground();
    journey.runFrame();
}
const Step foreground("foreground", "Brings it back.", resume);

const Step quit("quit", "Closes the game. The next step that needs it starts it again.",
                [](Journey& journey, const Arguments&) { journey.quitGame(); });

// Quitting alone leaves the game closed until a step needs it; the frame makes the new start
// happen here.
void startAgain(Journey& journey, const Arguments&) {
    journey.quitGame();
    journey.runFrame();
}
const Step restart("restart", "Closes the game and starts it again with its data.", startAgain);

// The game only asks to quit, so the journey closes it once the request is seen. The next step
// that needs the game then starts a new one.
void expectQuit(Journey& journey, const Arguments&) {
    if (!journey.runUntil(Runtime::quitRequested)) fail("the game is still running");
    journey.quitGame();
}
const Step waitQuit("wait quit", "Waits until the game closes itself.", expectQuit);

} // namespace
} // namespace tidelark
