/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the game's own.
 * Opening keeps a strict order: hints before the video system starts, context attributes before
 * the window, and `GraphicsContext` told once the context exists. Each poll empties the event list
 * and fills it again, while the state of the mouse button and the fingers lasts from poll to poll,
 * so that moves and releases can be matched to their presses. Positions come out in drawable
 * pixels, with y turned to run upwards.
 */
#include "platform/display/window.h"

#include "platform/display/graphics_context.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace tidelark {

namespace {

using Phase = PointerInput::Phase;

constexpr glm::ivec2 PhoneSize{540, 1170};
constexpr glm::ivec2 SmallestSize{180, 320};
constexpr int TitleBarHeight = 64;

// Asked first because SDL's search for a display makes other libraries print their own complaints.
bool isDisplayNamed() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

bool startVideo() {
#if __has_feature(address_sanitizer)
    // Covers what is allocated while it lives, so it is confined to this one call.
    const __lsan::ScopedDisabler ignoreLeaks; // SDL leaks an error message where there is no session bus.
#endif
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// SDL falls back to drivers that show nothing, which only someone who asked for them by name wants.
bool hasVisibleDisplay() {
    // Needs the video system started: before that SDL returns null, from which no `string_view`
    // may be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

glm::ivec2 desktopSize() {
    SDL_Rect bounds;
    // Adds the title bar's height to both sides, giving 604×1234, in which `portraitSizeWithin`
    // finds room for the full 540×1170.
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return PhoneSize + TitleBarHeight;
    return {bounds.w, bounds.h};
}

std::optional<Key> toShortcut(SDL_Keycode code) {
    switch (code) {
    case SDLK_a: return Key::SelectAll;
    case SDLK_c: return Key::Copy;
    case SDLK_x: return Key::Cut;
    case SDLK_v: return Key::Paste;
    default: return std::nullopt;
    }
}

std::optional<Key> toKey(const SDL_KeyboardEvent& event) {
    // With Ctrl held, a key is a shortcut or nothing, so Ctrl+Left does not move as Left does.
    if (event.keysym.mod & KMOD_CTRL) return toShortcut(event.keysym.sym);
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return event.repeat ? std::nullopt : std::optional(Key::Back);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
    }
}

} // namespace

glm::ivec2 portraitSizeWithin(glm::ivec2 desktop) {
    // The limits are the phone's height, the desktop less a title bar, and the height at which the
    // width fills the desktop. On 1920×1080 they are 1170, 1016 and 4160, which gives 468×1016.
    // Multiplying before dividing keeps the whole-number ratio from being rounded away.
    const int tallest = std::min({PhoneSize.y, desktop.y - TitleBarHeight, desktop.x * PhoneSize.y / PhoneSize.x});
    // The smallest size wins over the desktop, so on a very small one the window may not fit.
    const int height = std::max(tallest, SmallestSize.y);
    return {std::max(height * PhoneSize.x / PhoneSize.y, SmallestSize.x), height};
}

Window::Window(const std::string& title, std::optional<glm::ivec2> size) {
    // A constructor that throws gets no destructor call, so whatever `open` had made is released
    // here.
    try {
        open(title, size);
    } catch (...) {
        close();
        throw;
    }
}

Window::~Window() {
    close();
}

void Window::open(const std::string& title, std::optional<glm::ivec2> size) {
    // SDL would otherwise also report touches as mouse events and the mouse as touches, and one
    // press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The order matters: each test relies on the one before it having passed.
    if (!isDisplayNamed() || !startVideo() || !hasVisibleDisplay())
        throw DisplayUnavailable("There is no display: start the game from a desktop, or use tidelark-drive.");

    // These attributes affect only windows and contexts created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The window only receives finished pictures.
    // The video system and the driver stay loaded for good: unloading them strands memory that they still hold.
    SDL_GL_LoadLibrary(nullptr);

    const glm::ivec2 points = size ? *size : portraitSizeWithin(desktopSize());
    // The size is in points; on a dense screen the drawable has more pixels, which `pixelSize`
    // reports.
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) _context = SDL_GL_CreateContext(_window);
    // Catches both failures, since without a window the context stays null.
    if (!_context)
        throw DisplayUnavailable(fmt::format(
            "OpenGL ES 3 is not available ({}): install libegl-mesa0, libgles2 and libgl1-mesa-dri.", SDL_GetError()));
    // Starts a new generation, so that objects made under an earlier context are known to be gone.
    GraphicsContext::adopted();
    SDL_SetWindowMinimumSize(_window, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

void Window::close() {
    // Either step may have nothing to release when `open` failed early. The context goes before
    // the window it was made for.
    if (_context) {
        GraphicsContext::lost();
        SDL_GL_DeleteContext(_context);
    }
    if (_window) SDL_DestroyWindow(_window);
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void Window::present() {
    SDL_GL_SwapWindow(_window);
}

void Window::setTyping(bool typing) {
    if (typing == bool(SDL_IsTextInputActive())) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

const std::vector<InputEvent>& Window::pollEvents() {
    _events.clear();
    for (SDL_Event event; SDL_PollEvent(&event);) translate(event);
    return _events;
}

void Window::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: translateMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: translateFinger(event); break;
    case SDL_WINDOWEVENT: translateWindow(event); break;
    case SDL_MOUSEWHEEL:
        _events.emplace_back(
            WheelInput{toPixels(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_KEYDOWN:
        // Only editing and navigation keys and shortcuts arrive this way; characters come as text
        // input.
        if (const auto key = toKey(event.key)) _events.emplace_back(KeyInput{*key});
        break;
    case SDL_TEXTINPUT: _events.emplace_back(TypedInput{event.text.text}); break;
    case SDL_QUIT: _events.emplace_back(WindowEvent::Quit); break;
    default: break;
    }
}

void Window::translateMouse(const SDL_Event& event) {
    const auto add = [&](Phase phase, int x, int y) {
        _events.emplace_back(PointerInput{phase, PointerInput::MouseId, toPixels(x, y)});
    };
    if (event.type == SDL_MOUSEMOTION) {
        if (_mouseDown) add(Phase::Move, event.motion.x, event.motion.y);
        return;
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Drops a release whose press is not on record, such as one that comes after `cancelPointers`.
    if (event.button.button != SDL_BUTTON_LEFT || down == _mouseDown) return;
    _mouseDown = down;
    add(down ? Phase::Down : Phase::Up, event.button.x, event.button.y);
}

void Window::translateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return; // A touch pad is the mouse.

    // Empty slots hold no id, so they never match here.
    auto slot = std::ranges::find(_fingers, std::optional(finger.fingerId));
    Phase phase = event.type == SDL_FINGERUP ? Phase::Up : Phase::Move;
    if (slot == _fingers.end()) {
        // A finger that is not on record, perhaps because it was cancelled, is ignored until it
        // goes down again.
        if (event.type != SDL_FINGERDOWN) return;
        phase = Phase::Down;
        // With fingers 0 and 1 down, lifting 0 frees its slot for the next finger while the other
        // remains 1.
        slot = std::ranges::find_if(_fingers, [](const auto& id) { return !id; });
        // Growing the list may move it, so the slot is taken from what `emplace` returns.
        if (slot == _fingers.end()) slot = _fingers.emplace(slot);
    }
    *slot = phase == Phase::Up ? std::nullopt : std::optional(finger.fingerId);
    // SDL gives fractions of the window from the top: 0.25 down a drawable 1170 high becomes 877.5
    // from the bottom.
    const glm::vec2 position = glm::vec2(finger.x, 1 - finger.y) * glm::vec2(pixelSize());
    _events.emplace_back(PointerInput{phase, int(slot - _fingers.begin()), position});
}

void Window::translateWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        // The cancellations go into the list first, so the game sees its pointers end before the
        // window event.
        cancelPointers();
        _events.emplace_back(WindowEvent::Minimised);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back in either state.
    case SDL_WINDOWEVENT_MAXIMIZED: _events.emplace_back(WindowEvent::Restored); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        cancelPointers();
        _events.emplace_back(WindowEvent::FocusLost);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _events.emplace_back(WindowEvent::FocusGained); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: _events.emplace_back(WindowEvent::Resized); break;
    default: break;
    }
}

// The release of a held pointer may go to another window, which would leave a button stuck down.
void Window::cancelPointers() {
    if (std::exchange(_mouseDown, false)) _events.emplace_back(PointerInput{Phase::Cancel, PointerInput::MouseId, {}});
    for (size_t id = 0; id < _fingers.size(); ++id)
        if (_fingers[id]) _events.emplace_back(PointerInput{Phase::Cancel, int(id), {}});
    // Numbering starts again at 0.
    _fingers.clear();
}

glm::vec2 Window::toPixels(int x, int y) const {
    glm::ivec2 points{};
    SDL_GetWindowSize(_window, &points.x, &points.y);
    // Aims at the middle of the point and flips y: in a window 1170 points high, y 0 becomes
    // 1169.5, or 2339 pixels at double density.
    const glm::vec2 centre(float(x) + 0.5f, float(points.y - y) - 0.5f);
    // The floor of 1 prevents a division by zero.
    return centre * glm::vec2(pixelSize()) / glm::vec2(glm::max(points, 1));
}

} // namespace tidelark
