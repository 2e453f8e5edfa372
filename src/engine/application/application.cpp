/*
 * Ties a runtime to an optional window and drives both frame by frame. A frame takes the window's
 * events first, which may pause or resume the runtime, and then runs it with drawing as a callback
 * unless it is paused. Going to the background and coming back are reached from window events or
 * by direct calls. Preferences are saved on entering the background and at the end.
 */
#include "engine/application/application.h"

#include "engine/application/frame_pacer.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_input.h"
#include "platform/audio/audio_device.h"
#include "platform/display/window.h"
#include "platform/platform.h"

namespace tidelark {
namespace {

void savePreferences() {
    // Also called from the destructor, where an escaping exception would end the program.
    runGuarded([] { platform().preferences.save(); });
}

} // namespace

Application::Application(const ApplicationSettings& settings) {
    // Opened first, so a window that fails to open throws before there is a runtime.
    if (settings.display == Display::Window) _window = std::make_unique<Window>("Tidelark", settings.size);
    _runtime.emplace(settings.workers);
    if (_window) AudioSource::useDevice(AudioDevice::openDefault());
    // With a window its real size in pixels counts, which may differ from the size asked for.
    Screen::setSize(_window ? _window->pixelSize() : settings.size.value_or(Screen::DefaultSize));
}

Application::~Application() {
    // Components write their last preferences as they are destroyed.
    _runtime.reset();
    savePreferences();
}

void Application::start(std::string_view firstScene) {
    Scenes::load(std::string(firstScene), LoadMode::Single);
}

void Application::run() {
    for (FramePacer pacer; !Runtime::quitRequested();) frame(pacer.waitForNextFrame());
}

void Application::frame(double seconds) {
    if (_window) takeWindowEvents();
    _secondsSinceFrame += seconds;
    // Time is handed over only when a frame runs. Two paused frames of 0.5 s followed by a running
    // one of 0.25 s give that one 1.25 s.
    if (!_runtime->paused()) _runtime->frame(std::exchange(_secondsSinceFrame, 0), [this] { draw(); });
}

void Application::enterBackground() {
    Input::report(WindowEvent::FocusLost);
    // Focus is lost before the pause and, in enterForeground(), regained after it, so the runtime
    // is not paused at either change.
    _runtime->setFocused(false);
    _runtime->setPaused(true);
    // Saved now because the program may be ended in the background without its destructor running.
    savePreferences();
}

void Application::enterForeground() {
    _runtime->setPaused(false);
    _runtime->setFocused(true);
}

void Application::takeWindowEvents() {
    // Set before polling, so the events taken next already follow the present text focus.
    _window->setTyping(bool(TextInput::focused()));
    for (const InputEvent& event : _window->pollEvents()) {
        // The application reacts first, so a resize has reached Screen before Input hears of it.
        // Input receives window events as well as the others.
        if (const auto* windowEvent = std::get_if<WindowEvent>(&event)) handle(*windowEvent);
        Input::report(event);
    }
}

void Application::handle(WindowEvent event) {
    switch (event) {
    case WindowEvent::Minimised: return enterBackground();
    case WindowEvent::Restored: return enterForeground();
    case WindowEvent::FocusLost: return _runtime->setFocused(false);
    case WindowEvent::FocusGained: return _runtime->setFocused(true);
    case WindowEvent::Resized: return Screen::setSize(_window->pixelSize());
    case WindowEvent::Quit: return Runtime::requestQuit();
    }
}

void Application::draw() {
    // Without a window the runtime still runs its frames; only the drawing is left out.
    if (!_window) return;
    Rendering::drawFrame();
    Rendering::present(*_window);
}

} // namespace tidelark
